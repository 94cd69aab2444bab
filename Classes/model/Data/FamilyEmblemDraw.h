#pragma once
// Where the random family emblem's draws come from (cDataFileManager::getFamilyEmblemRandomInfo):
// uniform 32-bit values, from std::random_device unless a source is set. A test sets a scripted
// source to see which entry each value picks; an empty function puts the device back.
#include <cstdint>
#include <functional>

void setFamilyEmblemRandomSource(std::function<uint32_t()> source);
