#pragma once

#include <string_view>

/// The argument checks of `FixedPool`. Each throws unless its operation can go ahead.
namespace Ext::Collection::AntiGC::FixedPoolChecks {

void Create(int capacity, int reserveCount);
void Room(std::string_view operation, int capacity, int count);
void Index(std::string_view operation, int idx, int lastValidIdx, int count);
void ReserveAdd(int capacity, int allocCount, int addCount, bool hasAllocator);
void RemoveRange(int startIdx, int removeCount, int count);
void SearchStart(std::string_view operation, int startIdx, int count);

}  // namespace Ext::Collection::AntiGC::FixedPoolChecks
