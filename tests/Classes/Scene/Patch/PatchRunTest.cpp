/*
 * Drives the patch worker of KaroPatchManager against the loopback content server, from download
 * through unpacking to the recorded version. A typical test builds archives, starts the manager on
 * a manifest that lists them, plants a fault or a leftover file, runs the patch, and then compares
 * the end state, the install folder, the version and the requests the server counted. The worker
 * has its own thread, so tests wait for the hook's log or for a manager state before they check.
 * Faults on archives are planted after start-up and before the run, because start-up fetches the
 * manifest and the run fetches the archives.
 */
#include <gtest/gtest.h>

#include <thread>

#include "PatchFixture.h"
#include "screens/Patch/PatchManifest.h"
#include "support/WallGuard.h"

using namespace patchtest;
using contentpeer::Fault;
using contentpeer::ZipEntry;

namespace {

// The server path of the archives. Faults, request counts and ranges are looked up by this path
// plus the archive's name, so it has to agree with the base URL in the fixture's manifest.
const std::string kFiles = "/PatchV63/en_us/android/files/";

// Makes repeatable bytes that look random: the same n and seed give the same text, so a test can
// compute the expected content again instead of keeping it. The unsigned arithmetic wraps at 32
// bits by definition, and the top byte is taken because the low bits of such a generator repeat
// after a few steps.
std::string payload(size_t n, uint32_t seed) {
    std::string s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        s += static_cast<char>(seed >> 24);
    }
    return s;
}

// Waits for a worker to reach a state by itself; a worker that never does fails the test once
// the wall guard runs out, instead of hanging the run.
template <typename Reached>
bool waitUntil(Reached reached) {
    testsupport::WallGuard guard;
    // The condition is tested before the clock, so a state that has already been reached passes
    // even when the guard has run out.
    while (!reached()) {
        if (guard.expired()) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

class PatchRun : public PatchFixture {};

TEST_F(PatchRun, InstallsEveryPendingEntryAndRecordsItsVersion) {
    // Data/a.dat is in version 1 and again in version 2, so finding "second" at the end shows that
    // the versions were unpacked in ascending order.
    Archive a = archive("a.zip", {{"Data/a.dat", "first"}});
    Archive b = archive("b.zip", {{"spr/b.zqspr", payload(70000, 1)}});
    Archive c = archive("c.zip", {{"Data/a.dat", "second"}});
    ASSERT_EQ(startManager(manifest({{1, {a, b}}, {2, {c}}})), PM_INIT_STATE_COMPLETE);
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 2);
    EXPECT_EQ(readFile(folder.file("Data/a.dat")), "second");
    EXPECT_EQ(readFile(folder.file("spr/b.zqspr")).size(), 70000u);
    // An archive is deleted once it has been unpacked, so just its contents stay in the folder.
    EXPECT_FALSE(exists(folder.file("a.zip")));
    PatchManifest::Versions written;
    ASSERT_TRUE(PatchManifest::readVersionFile(readFile(folder.file("versioninfo.json")).c_str(), written));
    EXPECT_EQ(written.mainVersion, 2);

    const PatchDownloadInfo& info = pm->getMainDownloadInfo();
    // The count is in archives, not in versions: a.zip and b.zip of version 1 and c.zip of version
    // 2 make three.
    EXPECT_EQ(info.fileCount.load(), 3);
    EXPECT_EQ(info.filesDone.load(), 3);
    EXPECT_EQ(info.bytesDone.load(), static_cast<int64_t>(a.bytes.size() + b.bytes.size() + c.bytes.size()));
    EXPECT_EQ(info.totalZipSize.load(), info.bytesDone.load());
    EXPECT_EQ(info.unzippedDone.load(), info.totalUnzipSize.load());
    // The hook's callbacks fill the log while the manager works, so its fields are read under its
    // lock.
    std::lock_guard<std::mutex> l(log->lock);
    EXPECT_EQ(log->patchStarts, 1);
    EXPECT_GT(log->writes, 0);
    // There is one update per version, not per archive. The first one holds a.zip and b.zip in
    // manifest order, so index 1 is b.zip.
    ASSERT_EQ(log->updates.size(), 2u);
    ASSERT_EQ(log->updates[0].size(), 2u);
    EXPECT_EQ(log->updates[0][1].fileName, "b.zip");
    EXPECT_EQ(log->updates[0][1].extractFiles, (std::vector<std::string>{"spr/b.zqspr"}));
}

TEST_F(PatchRun, NothingPendingEndsAtOnceWithoutAThread) {
    // The installed version 4 is above the manifest's newest, 3, so no entry is pending.
    ASSERT_TRUE(folder.write("versioninfo.json", "{\"MAIN_VERSION\":4}"));
    ASSERT_EQ(startManager(manifest({{3, {archive("a.zip", {{"x", "x"}})}}})), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    // The run is over when the call returns, which is why nothing is waited for. The hook is still
    // told of one start and one end, so a caller that relies on those reports is not left waiting.
    EXPECT_EQ(pm->startPatch(), 0);
    EXPECT_EQ(pm->getPatchState(), PM_PATCH_STATE_COMPLETE);
    EXPECT_FALSE(pm->isJobThreadRunning(PM_JOB_PATCH));
    std::lock_guard<std::mutex> l(log->lock);
    EXPECT_EQ(log->patchStarts, 1);
    EXPECT_EQ(log->patchEnds, (std::vector<int>{PM_PATCH_STATE_COMPLETE}));
}

TEST_F(PatchRun, APartialFileResumesFromItsSize) {
    // An archive of exactly 5,000 bytes: its one stored entry is grown until it fits.
    Archive a;
    a.name = "big.zip";
    // The zip format adds the same number of bytes around each payload, so one more payload byte
    // makes the archive one byte longer and the loop meets 5000 exactly. n keeps the length
    // reached, which the last check needs to compute the content again.
    size_t n = 4800;
    for (; n < 5000; ++n) {
        a.bytes = contentpeer::makeZip(scratch.path(), {{"big.bin", payload(n, 7)}});
        if (a.bytes.size() >= 5000) break;
    }
    ASSERT_EQ(a.bytes.size(), 5000u);
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    // The leftover is the true beginning of the archive, so what is still to come can simply be
    // appended to it.
    ASSERT_TRUE(folder.write("big.zip", a.bytes.substr(0, 1000)));
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    // A single request with an open range: bytes 0 to 999 are on disk, so the transfer begins at
    // byte 1000.
    EXPECT_EQ(peer.ranges(kFiles + "big.zip"), (std::vector<std::string>{"bytes=1000-"}));
    std::lock_guard<std::mutex> l(log->lock);
    // Progress includes the bytes already on disk: the total is 5000, not the 4000 that were
    // transferred.
    EXPECT_EQ(log->maxCurrentTotal, 5000);
    EXPECT_EQ(KaroPatchManager::getInstance()->getMainDownloadInfo().bytesDone.load(), 5000);
    EXPECT_EQ(readFile(folder.file("big.bin")), payload(n, 7));
}

TEST_F(PatchRun, ARangeAnsweredWithTheWholeFileRestartsFromZero) {
    Archive a = archive("r.zip", {{"r.bin", payload(30000, 3)}});
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    ASSERT_TRUE(folder.write("r.zip", a.bytes.substr(0, 1000)));
    // For one request the server ignores the range and sends the whole file with status 200.
    // Appended to the 1000 bytes on disk, that would give a file 1000 bytes too long, so the
    // worker has to begin the file again.
    peer.setFault(kFiles + "r.zip", {Fault::RangeAs200, 0, 1});
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(readFile(folder.file("r.bin")), payload(30000, 3));
}

TEST_F(PatchRun, NotFoundEndsTheRunAfterOneRequest) {
    Archive a = archive("gone.zip", {{"x", "x"}});
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    // Removed after start-up, so the manifest still lists an archive that the server no longer
    // has.
    peer.removeFile(kFiles + "gone.zip");
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_FAIL_NETWORK);
    // A 404 is taken as final. Unlike the faults of the next test it is not tried again, and it
    // ends in the network state, not the download state.
    EXPECT_EQ(peer.requestCount(kFiles + "gone.zip"), 1);
    EXPECT_EQ(KaroPatchManager::getInstance()->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 0);
}

TEST_F(PatchRun, FaultyTransfersAreTriedFourTimesThenFail) {
    struct Case {
        const char* what;
        Fault fault;
    };
    // The number is the fault's byte count or offset. In each case the archive is either not
    // received whole or differs from what the manifest promises, so it must not reach the
    // unpacking.
    const std::vector<Case> cases = {
        {"connection dropped", {Fault::CutAfter, 5000}},
        {"announced length too short", {Fault::ShortLength, 10}},
        {"bytes do not match the digest", {Fault::CorruptBytes, 2000}},
        {"server error", {Fault::ServerError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir caseFolder;
        Archive ok = archive("ok.zip", {{"ok.txt", "fine"}});
        Archive bad = archive("bad.zip", {{"bad.bin", payload(40000, 9)}});
        // The round before left version 1 on record. Writing 0 makes ok.zip pending again, so each
        // round begins alike.
        folder.write("versioninfo.json", "{\"MAIN_VERSION\":0}");
        ASSERT_EQ(startManager(manifest({{1, {ok}}, {2, {bad}}})), PM_INIT_STATE_COMPLETE);
        peer.setFault(kFiles + "bad.zip", c.fault);
        // The server counts across rounds, so the requests of this round are the difference
        // between two readings.
        const int before = peer.requestCount(kFiles + "bad.zip");
        EXPECT_EQ(runPatch(), PM_PATCH_STATE_FAIL_DOWNLOAD);
        EXPECT_EQ(peer.requestCount(kFiles + "bad.zip") - before, 4);
        // The entry before it stays installed; the failed one is not recorded.
        EXPECT_EQ(KaroPatchManager::getInstance()->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 1);
        EXPECT_FALSE(exists(folder.file("bad.zip")));
        EXPECT_FALSE(exists(folder.file("bad.bin")));
        // The server outlives the round, so its fault and the manager's state are both cleared
        // before the next case is set up.
        peer.clearFaults();
        KaroPatchManager::getInstance()->release();
    }
}

TEST_F(PatchRun, RaisingTheGenerationMidTransferStopsTheRun) {
    Archive a = archive("slow.zip", {{"slow.bin", payload(200000, 5)}});
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    // The server sends 50000 of the more than 200000 bytes and then holds the connection open
    // without sending more.
    peer.setFault(kFiles + "slow.zip", {Fault::Stall, 50000});
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    ASSERT_EQ(pm->startPatch(), 0);
    ASSERT_TRUE(peer.waitStalled(30));
    // The wait above shows that the server has stopped sending, and this one that the worker has
    // received something. Together they place the stop in the middle of a transfer.
    ASSERT_TRUE(log->waitFor([&] { return log->writes > 0; }));
    pm->exitJobThread(PM_JOB_PATCH);
    // The stall is released later, after this wait, so the worker has to leave a transfer on which
    // no more data arrives.
    ASSERT_TRUE(log->waitFor([&] { return !log->patchEnds.empty(); }));
    EXPECT_EQ(log->lastPatchEnd(), PM_PATCH_STATE_STOPPED);
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 0);
    peer.releaseStall();
    // Stopping a job that never ran does nothing.
    pm->exitJobThread(PM_JOB_DOWNLOAD_PATCH_FILE);
}

TEST_F(PatchRun, AStoppedRunKeepsItsFinishedEntriesAndTheNextResumesTheFileItWasIn) {
    Archive first = archive("first.zip", {{"Data/first.dat", "first"}});
    Archive slow = archive("slow.zip", {{"slow.bin", payload(200000, 8)}});
    ASSERT_EQ(startManager(manifest({{1, {first}}, {2, {slow}}})), PM_INIT_STATE_COMPLETE);
    // The 1 limits the stall to one request, so that the second run's request for the same file
    // goes through.
    peer.setFault(kFiles + "slow.zip", {Fault::Stall, 50000, 1});
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    ASSERT_EQ(pm->startPatch(), 0);
    ASSERT_TRUE(peer.waitStalled(30));
    // Every byte sent before the stall is on disk before the stop (the first archive is smaller).
    ASSERT_TRUE(log->waitFor([&] { return pm->getMainDownloadInfo().currentReceived.load() >= 50000; }));
    // Stops during version 2, when version 1 is already unpacked and recorded.
    pm->exitJobThread(PM_JOB_PATCH);
    ASSERT_TRUE(log->waitFor([&] { return !log->patchEnds.empty(); }));
    EXPECT_EQ(log->lastPatchEnd(), PM_PATCH_STATE_STOPPED);
    peer.releaseStall();
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 1) << "the entry finished before the stop stays";
    const size_t kept = readFile(folder.file("slow.zip")).size();
    ASSERT_EQ(kept, 50000u) << "the file it was in stays for the next run";

    EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(peer.requestCount(kFiles + "first.zip"), 1);
    // The first request asked for the whole file and is logged as an empty range; the second
    // begins at byte 50000, where the kept file ends.
    EXPECT_EQ(peer.ranges(kFiles + "slow.zip"), (std::vector<std::string>{"", "bytes=" + std::to_string(kept) + "-"}));
    // Compared inside EXPECT_TRUE, so a mismatch does not print 200000 binary bytes.
    EXPECT_TRUE(readFile(folder.file("slow.bin")) == payload(200000, 8));
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 2);
}

TEST_F(PatchRun, PausedTransferFinishesOnceResumed) {
    Archive a = archive("p.zip", {{"p.bin", payload(200000, 6)}});
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    peer.setFault(kFiles + "p.zip", {Fault::Stall, 40000, 1});
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    ASSERT_EQ(pm->startPatch(), 0);
    ASSERT_TRUE(peer.waitStalled(30));
    // The pause is set while the server holds the data back, so the bytes that releaseStall lets
    // go can meet a paused transfer. The run must still complete after resumeDownload, with the
    // content undamaged.
    pm->pauseDownload();
    peer.releaseStall();
    pm->resumeDownload();
    ASSERT_TRUE(log->waitFor([&] { return !log->patchEnds.empty(); }));
    EXPECT_EQ(log->lastPatchEnd(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(readFile(folder.file("p.bin")), payload(200000, 6));
}

TEST_F(PatchRun, HostileArchiveAndNamesNeverWriteOutsideTheFolder) {
    // The climbing name is written with a backslash and comes after a harmless entry. The archive
    // is refused as a whole, so fine.txt must not be left behind either.
    Archive evil = archive("evil.zip", {{"fine.txt", "x"}, {"..\\evil", "x"}});
    ASSERT_EQ(startManager(manifest({{1, {evil}}})), PM_INIT_STATE_COMPLETE);
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_FAIL_EXTRACT);
    EXPECT_FALSE(exists(folder.path() + "../evil"));
    EXPECT_FALSE(exists(folder.file("fine.txt")));
    EXPECT_EQ(KaroPatchManager::getInstance()->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 0);

    // A manifest file name that climbs out is refused before anything is fetched.
    Archive named = archive("../escape.zip", {{"x", "x"}});
    ASSERT_EQ(startManager(manifest({{1, {named}}})), PM_INIT_STATE_COMPLETE);
    EXPECT_EQ(runPatch(), PM_PATCH_STATE_FAIL_OPEN_FILE);
    EXPECT_FALSE(exists(folder.path() + "../escape.zip"));
    EXPECT_EQ(peer.requestCount("/PatchV63/en_us/escape.zip"), 0);
}

TEST_F(PatchRun, AFailedArchiveLeavesNothingBehindAndTheNextRunFetchesItWhole) {
    // Without a digest in the manifest only the size is checked, so a spoiled archive of the
    // right size reaches the extraction. Each fault lasts for the first run only.
    const struct Case {
        const char* what;
        Fault::Kind fault;
        int times;
        int end;
        long at;  // the fault's byte count or offset; below 0 counted from the file's end
    } cases[] = {
        {"not found", Fault::NotFound404, 1, PM_PATCH_STATE_FAIL_NETWORK, 0},
        {"dropped on every attempt", Fault::CutAfter, 4, PM_PATCH_STATE_FAIL_DOWNLOAD, 100},
        {"server error on every attempt", Fault::ServerError, 4, PM_PATCH_STATE_FAIL_DOWNLOAD, 0},
        {"entry data spoiled", Fault::CorruptBytes, 1, PM_PATCH_STATE_FAIL_EXTRACT, 1500},
        {"end record's signature spoiled: cannot be opened", Fault::CorruptBytes, 1, PM_PATCH_STATE_FAIL_EXTRACT, -22},
    };
    int version = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round gets a new version and a new file name: the version the round before recorded
        // leaves this one pending, and the server has no earlier requests under the name.
        ++version;
        const std::string name = "a" + std::to_string(version) + ".zip";
        Archive a = archive(name, {{"Data/a.dat", payload(3000, static_cast<uint32_t>(version))}});
        ASSERT_EQ(startManager(manifest({{version, {a}}}, std::string(), false)), PM_INIT_STATE_COMPLETE);
        // For -22 this gives the archive's size minus 22. The sign is turned before the cast,
        // because a negative number cast to size_t becomes a huge one.
        const size_t at = c.at < 0 ? a.bytes.size() - static_cast<size_t>(-c.at) : static_cast<size_t>(c.at);
        peer.setFault(kFiles + name, {c.fault, at, c.times});
        EXPECT_EQ(runPatch(), c.end);
        KaroPatchManager* pm = KaroPatchManager::getInstance();
        // The failed version is not recorded, so the number is still that of the round before, or
        // 0 in the first round.
        EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), version - 1);
        EXPECT_FALSE(exists(folder.file(name))) << "the failed archive is gone";

        // Runs again on the manager already started, without a new start-up, so a failed run must
        // leave it ready for another.
        EXPECT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
        // An empty range is a plain request for the whole file. The failed archive was deleted, so
        // the second run has no bytes on disk to continue from, which matters most when those
        // bytes were spoiled.
        for (const std::string& range : peer.ranges(kFiles + name)) EXPECT_EQ(range, "") << "never resumed";
        EXPECT_TRUE(readFile(folder.file("Data/a.dat")) == payload(3000, static_cast<uint32_t>(version)))
            << "the good archive is unpacked";
        EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), version);
        EXPECT_FALSE(exists(folder.file(name)));
    }
}

TEST_F(PatchRun, SkippingEditionsCompleteWithoutDownloading) {
    TestHook* hook = nullptr;
    Archive a = archive("a.zip", {{"x", "x"}});
    ASSERT_EQ(startManager(manifest({{1, {a}}}), &hook), PM_INIT_STATE_COMPLETE);
    // Set after start-up, so startPatch has to ask the hook at the moment it is called. The run
    // then counts as complete although an entry is pending.
    hook->skip = true;
    EXPECT_EQ(KaroPatchManager::getInstance()->startPatch(), 0);
    EXPECT_EQ(KaroPatchManager::getInstance()->getPatchState(), PM_PATCH_STATE_COMPLETE);
    EXPECT_EQ(peer.requestCount(kFiles + "a.zip"), 0);
}

TEST_F(PatchRun, BackgroundCheckSeesANewerManifest) {
    Archive a = archive("a.zip", {{"x", "x"}});
    ASSERT_EQ(startManager(manifest({{1, {a}}})), PM_INIT_STATE_COMPLETE);
    ASSERT_EQ(runPatch(), PM_PATCH_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();

    // The check reports only through its state: wait for the state to leave "checking".
    auto check = [&] {
        EXPECT_EQ(pm->checkNeedPatchFile(), 0);
        EXPECT_TRUE(waitUntil([&] { return pm->getBackgroundCheckState() != PM_CHECK_CHECKING; }));
        return pm->getBackgroundCheckState();
    };
    // The patch worker has reported its end; a check while it still runs is refused.
    ASSERT_TRUE(waitUntil([&] { return !pm->isJobThreadRunning(PM_JOB_PATCH); }));
    EXPECT_EQ(check(), PM_CHECK_UP_TO_DATE);
    // The new manifest is served under the same path, so the check has to fetch it again instead
    // of relying on the one from start-up.
    peer.setFile(manifestPath(), manifest({{1, {a}}, {2, {a}}}));
    EXPECT_EQ(check(), PM_CHECK_NEWER);
    // Answers directly with the highest version in the manifest at that URL. A file that the
    // server does not have gives 0, not an error code.
    EXPECT_EQ(pm->getLatestPatchVersion(url(manifestPath()).c_str()), 2);
    EXPECT_EQ(pm->getLatestPatchVersion(url("/missing.json").c_str()), 0);
}

TEST_F(PatchRun, ManifestFilesDownloadToAFolderWithoutUnpacking) {
    Archive a = archive("a.zip", {{"x", "x"}});
    Archive m = archive("m.zip", {{"y", "y"}});
    std::string text = manifest({{1, {a}}, {2, {m}}});
    ASSERT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    testsupport::TempDir target;
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    // A null URL is refused with 1 before any work begins, so no end is reported for it and
    // fileEnds holds one entry later on.
    EXPECT_EQ(pm->getDownloadPatchFile(nullptr, target.path().c_str()), 1);
    ASSERT_EQ(pm->getDownloadPatchFile(url(manifestPath()).c_str(), target.path().c_str()), 0);
    ASSERT_TRUE(log->waitFor([&] { return !log->fileEnds.empty(); }));
    EXPECT_EQ(log->fileEnds, (std::vector<int>{PM_PATCH_STATE_COMPLETE}));
    // The archives arrive byte for byte and stay packed, those of both versions in the same
    // folder.
    EXPECT_EQ(readFile(target.file("a.zip")), a.bytes);
    EXPECT_EQ(readFile(target.file("m.zip")), m.bytes);
    EXPECT_FALSE(exists(target.file("x")));
    // Files fetched this way do not count as installed, so the version does not move.
    EXPECT_EQ(pm->getCDNVersion(PATCH_MANAGER_JSON_PATCH), 0);
}

TEST_F(PatchRun, TrashRemovalDeletesLeftoverArchivesAndHalfInstalledPacks) {
    ASSERT_TRUE(folder.write("versioninfo.json", "{\"MAIN_VERSION\":1}"));
    // The extension is in capitals, so the search for leftover archives must ignore case.
    ASSERT_TRUE(folder.write("left.ZIP", "x"));
    ASSERT_TRUE(folder.write("keep.txt", "x"));
    ASSERT_TRUE(folder.write("spr/m2/a.png", "x"));
    std::string text = manifest({}, R"(,"SubUpdate":{"map_2":{"UpdateFileList":[{"Version":2,"File":[]}]}})");
    ASSERT_EQ(startManager(text), PM_INIT_STATE_COMPLETE);
    KaroPatchManager* pm = KaroPatchManager::getInstance();
    // The first check saw spr/m2 and recorded version 1; a pack left at 0 is half-installed.
    pm->setMapResVersion(PATCH_MANAGER_JSON_PATCH, "map_2", 0);
    pm->removeTrashData();
    // Stopping the jobs would cut them short: wait for them to end by themselves.
    ASSERT_TRUE(waitUntil([&] {
        return !pm->isJobThreadRunning(PM_JOB_REMOVE_TRASH_ZIP) && !pm->isJobThreadRunning(PM_JOB_REMOVE_MAP_RES);
    }));
    EXPECT_FALSE(exists(folder.file("left.ZIP")));
    EXPECT_TRUE(exists(folder.file("keep.txt")));
    EXPECT_FALSE(exists(folder.file("spr/m2/a.png")));
    // Start-up finds map_2 on disk as version 1 while the manifest offers 2, which reserves it for
    // download. That reservation must be gone too, not just the files.
    EXPECT_TRUE(pm->getReservedMapDownloads().empty());
    // The manifest document is empty after the clean-up, so whatever is needed from it has to be
    // read before.
    EXPECT_TRUE(pm->getJsonInfo(PATCH_MANAGER_JSON_PATCH).empty());
}
