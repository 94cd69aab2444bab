#pragma once
// One entry of the all-players score ranking, made by the lobby for each entry of the ranking
// answer and kept by the client state by user id. Reference counted: the client state's maps
// hold one reference each and release it when the entry is removed or cleared. The row node
// that shows the entry in the ranking list belongs to that list; the entry only points at it.
#include <cstdint>
#include <string>

#include "engine/Ref.h"

namespace engine {
class Node;
}

class cAllRankInfo : public engine::Ref {
public:
    cAllRankInfo() = default;
    ~cAllRankInfo() override = default;

    virtual int64_t getUserUID() const { return m_userUID; }
    virtual void setUserUID(int64_t v) { m_userUID = v; }
    virtual int32_t getDBConnectID() const { return m_dbConnectID; }
    virtual void setDBConnectID(int32_t v) { m_dbConnectID = v; }
    virtual int32_t getItemInfoUID() const { return m_itemInfoUID; }
    virtual void setItemInfoUID(int32_t v) { m_itemInfoUID = v; }
    virtual int32_t getSkinInfoUID() const { return m_skinInfoUID; }
    virtual void setSkinInfoUID(int32_t v) { m_skinInfoUID = v; }
    virtual int32_t getItemGrade() const { return m_itemGrade; }
    virtual void setItemGrade(int32_t v) { m_itemGrade = v; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& v) { m_name = v; }
    virtual int32_t getRank() const { return m_rank; }
    virtual void setRank(int32_t v) { m_rank = v; }
    virtual int64_t getScore() const { return m_score; }
    virtual void setScore(int64_t v) { m_score = v; }
    virtual int32_t getLastWeekRank() const { return m_lastWeekRank; }
    virtual void setLastWeekRank(int32_t v) { m_lastWeekRank = v; }
    virtual int32_t getAverageRank() const { return m_averageRank; }
    virtual void setAverageRank(int32_t v) { m_averageRank = v; }
    virtual int32_t getNationNum() const { return m_nationNum; }
    virtual void setNationNum(int32_t v) { m_nationNum = v; }
    virtual engine::Node* getInfoScene() const { return m_infoScene; }
    virtual void setInfoScene(engine::Node* v) { m_infoScene = v; }
    virtual int64_t getFamID() const { return m_famID; }
    virtual void setFamID(int64_t v) { m_famID = v; }

private:
    int64_t m_userUID = -1;
    int32_t m_dbConnectID = -1;
    int32_t m_itemInfoUID = 0;
    int32_t m_skinInfoUID = 0;
    int32_t m_itemGrade = 0;
    std::string m_name;
    int32_t m_rank = 0;
    int64_t m_score = 0;
    int32_t m_lastWeekRank = 0;
    int32_t m_averageRank = 0;
    int32_t m_nationNum = 0;
    engine::Node* m_infoScene = nullptr;  // not owned
    int64_t m_famID = 0;
};
