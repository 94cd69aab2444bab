// Loading of the address table, apart from its parsing so the reader can be fuzzed alone.
#include "PatchReplaceIP.h"
#include "zqrender/ZqFileUtils.h"

bool PatchReplaceIP::initData() {
    unsigned long size = 0;
    unsigned char* data = ZqFileUtils::GetFileData("Data/PatchReplaceIp.dat", "rb", &size);
    bool ok = parseData(data, data ? size : 0);
    delete[] data;
    return ok;
}
