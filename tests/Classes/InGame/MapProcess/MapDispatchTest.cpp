// The match message dispatcher's table: the body size read for each id and the ids it ignores.
#include <gtest/gtest.h>

#include "screens/InGame/MapProcess/cMapBase.h"

namespace {

TEST(MapDispatchTable, EachIdReadsItsTabledBody) {
    struct Case {
        int id;
        int size;
    } cases[] = {
        {4206, 4},      {4229, 12},      {4308, 4356},    {4508, 17},    {4509, 4},     {4510, 9},
        {4511, 16},     {4512, 42},      {4513, 220},     {4514, 21},    {4515, 12},    {4600, 56},
        {4604, 152},    {4611, 4324},    {4613, 16},      {4617, 93},    {4622, 76},    {4623, 86},
        {4702, 4368},   {4709, 336},     {4712, 40},      {4713, 64},    {4714, 52},    {4715, 64},
        {4718, 20},     {8012, 3304},    {8024, 12},      {8032, 69},    {8138, 145},   {8188, 97},
        {8196, 29},     {8214, 77},      {8215, 12},      {18007, 84},   {20007, 11},   {20011, 280},
        {20043, 14},    {4724, cMapBase::kNoBody},        {4608, cMapBase::kListBody},
        {4609, cMapBase::kListBody},     {8011, cMapBase::kListBody},    {8178, cMapBase::kListBody},
        {8210, cMapBase::kListBody},     {18009, cMapBase::kListBody},   {8283, cMapBase::kListBody},
        {8284, cMapBase::kListBody},     {20041, cMapBase::kListBody},   {4310, cMapBase::kListBody},
        {4411, cMapBase::kListBody},     {4220, cMapBase::kUnknownId},   {4601, cMapBase::kUnknownId},
        {4721, cMapBase::kUnknownId},    {0, cMapBase::kUnknownId},      {-1, cMapBase::kUnknownId},
        {99999, cMapBase::kUnknownId},
    };
    for (const Case& c : cases) EXPECT_EQ(cMapBase::ReceiveBodySize(c.id), c.size) << c.id;
}

}  // namespace
