#pragma once
// The match preload: the sprite files a match needs, queued for the room's map kind and read into
// the preload manager by a few worker threads while the loading scene shows its picture. The
// workers are threads of a pool that stays between loads. The loading scene reads State and
// CurCount once a second; the workers write them, so both (and the restart reservation) are
// atomics.
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string>

#include "engine/Ref.h"

class cPreLoadManager;

// Where the workers put each file; the preload manager unless a test stands in for it.
class InGameFileLoader {
public:
    virtual ~InGameFileLoader() = default;
    virtual void load(cPreLoadManager* root, const std::string& name) = 0;
};

class cInGameLoadData : public engine::Ref {
public:
    static constexpr int kOptionWorkers = 70;
    // Workers started for one load: the option is clamped to this range, so a zero or negative
    // option cannot leave the loading scene waiting for files nobody loads.
    static constexpr int kMinWorkers = 1;
    static constexpr int kMaxWorkers = 8;
    static constexpr const char* kLastPlayMapKindKey = "LastPlayMapKind";

    cInGameLoadData() = default;
    ~cInGameLoadData() override;

    virtual int getState() const { return m_State.load(); }
    virtual void setState(int v) { m_State.store(v); }
    virtual int getMaxCount() const { return m_MaxCount.load(); }
    virtual void setMaxCount(int v) { m_MaxCount.store(v); }
    virtual int getCurCount() const { return m_CurCount.load(); }
    virtual void setCurCount(int v) { m_CurCount.store(v); }
    virtual cPreLoadManager* getDataRoot() const { return m_DataRoot; }
    // The load holds the data root until it ends, so the workers never outlive it.
    virtual void setDataRoot(cPreLoadManager* v);
    virtual bool getReserveStop() const { return m_ReserveStop.load(); }
    virtual void setReserveStop(bool v) { m_ReserveStop.store(v); }

    void Init(cPreLoadManager* root) { setDataRoot(root); }
    void StartLoad();
    // Waits until every worker has left, then tells the preload manager that no load runs.
    void ClearThread();
    void clearLastMapData();
    void EndLoad() { setState(0); }
    bool CheckEnd() const { return getReserveStop() || getCurCount() == 0; }
    int GetCurCount() const { return getCurCount(); }
    static void SetSceneManagerMapkind();

    // The files of a match on map kind `mapKind`, in queue order (duplicates kept).
    static std::list<std::string> FileList(int mapKind);
    // The worker count for a client option value.
    static int WorkerCount(long long option);

    // Copies the game socket's state for the workers to read: the network client lives on the
    // main thread (its socket may be destroyed there at any time).
    void watchSocket(float dt);

    void setFileLoader(InGameFileLoader* loader) { m_loader = loader; }

private:
    static void* WorkerLoop(void* self);
    // One pool job: the loop, then the count of jobs still out goes down.
    static void* WorkerJob(void* self);
    void PreLoadFileAllPush();
    void loadOne(const std::string& name);
    void lowerCurCount(int left);

    std::atomic<int> m_State{0};
    std::atomic<int> m_MaxCount{0};
    std::atomic<int> m_CurCount{0};
    cPreLoadManager* m_DataRoot = nullptr;
    std::atomic<bool> m_ReserveStop{false};
    // Pool jobs of this load not yet returned; ClearThread waits for none.
    std::mutex m_jobsLock;
    std::condition_variable m_jobsDone;
    int m_jobs = 0;

    std::atomic<bool> m_socketUp{false};
    // Workers still in their loop: the load ends when the last one has finished its file.
    std::atomic<int> m_running{0};
    bool m_watching = false;
    InGameFileLoader* m_loader = nullptr;
};
