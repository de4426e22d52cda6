/*
 * Manages growable lists of option values, and arrays of entries that each own such a list.
 * Whatever adds elements first gets room from Reserve and raises the count only afterwards, so a
 * failed call leaves the count as it was. The structs free nothing by themselves: the delete and
 * release calls do that. Calls that work on part of a list cut the requested range to what exists
 * through Range.
 */
#include <algorithm>
#include <set>
#include <span>

#include "native/brevant/brevant.h"

using namespace Brevant;
using API::Option;
using API::OptionData;
using Value = OptionData::Value;

namespace {

constexpr uint32_t MaxCapacity = 1 << 20;

int32_t Fail(int32_t error) {
    return brevant_error_raise(API::CATEGORY_OPTION, error);
}

// A null block counts as capacity 0, whatever the field says. Growth doubles, but gives at least
// what is wanted and at most MaxCapacity: capacity 4 grows to 8 when 5 are wanted and to 20 when
// 20 are, and 600000 grows to 1048576. Refusing larger requests first also keeps the clamp's
// bounds in order.
template <class Element>
int32_t Reserve(Element*& elements, uint32_t& capacity, uint32_t wanted) {
    if (!elements) capacity = 0;
    if (wanted <= capacity) return API::OK;
    if (wanted > MaxCapacity) return Fail(API::ERROR_OVERFLOW);

    const uint32_t grown = std::clamp(capacity * 2, wanted, MaxCapacity);
    void* block = brevant_mem_realloc(elements, uint64_t{grown} * sizeof(Element));
    if (!block) return Fail(API::ERROR_OUTOFMEMORY);
    // Stored only on success, because a failed realloc leaves the old block valid and still owned
    // by the list.
    elements = static_cast<Element*>(block);
    capacity = grown;
    return API::OK;
}

/// Fills an empty list.
int32_t CopyValues(Option& to, const Option& from) {
    if (const int32_t code = Reserve(to.values, to.capacity, from.count); code < 0) return code;
    std::copy_n(from.values, from.count, to.values);
    to.count = from.count;
    return API::OK;
}

// From a list of 5, index 3 with count 10 gives the last 2 values. A null option or an index
// outside the list gives an empty span, not an error.
std::span<Value> Range(const Option* option, int32_t index, uint32_t count) {
    if (!option || index < 0 || static_cast<uint32_t>(index) >= option->count) return {};
    return {option->values + index, std::min(count, option->count - index)};
}

/// What a match mode compares.
std::pair<uint32_t, int32_t> Key(const Value& value, uint32_t match) {
    // The ignored field becomes 0 in both keys and so drops out. Other modes compare the type
    // first, then the value.
    return {match == API::option::TARGET_VALUE ? 0 : value.type, match == API::option::TARGET_TYPE ? 0 : value.value};
}

}  // namespace

int32_t brevant_option_reserve(OptionData** options, uint32_t* capacity, uint32_t* count, uint32_t requestCapacity) {
    if (!options || !capacity || !count) return Fail(API::ERROR_INVALID);
    return Reserve(*options, *capacity, requestCapacity);
}

int32_t brevant_option_push(OptionData** options, uint32_t* capacity, uint32_t* count, const Option* ctxOption,
                            int32_t cat, int32_t id) {
    if (!options || !capacity || !count || !ctxOption) return Fail(API::ERROR_INVALID);
    if (const int32_t code = Reserve(*options, *capacity, *count + 1); code < 0) return code;

    OptionData entry{.category = static_cast<uint32_t>(cat), .id = id};
    if (const int32_t code = CopyValues(entry.list, *ctxOption); code < 0) return code;
    (*options)[(*count)++] = entry;
    return API::OK;
}

int32_t brevant_option_thinning(OptionData** options, uint32_t* capacity, uint32_t* count) {
    if (!options || !capacity || !count) return Fail(API::ERROR_INVALID);

    // Compacts in place: the span keeps the old length while the count restarts at 0, and writing
    // never overtakes reading. Lists of 3, 0 and 2 values leave the first and third entries, in
    // that order.
    for (OptionData& entry : std::span(*options, std::exchange(*count, 0))) {
        if (entry.list.count > 0) {
            (*options)[(*count)++] = entry;
        } else {
            // A cleared list has no values but can still own a block.
            brevant_option_ctx_delete(&entry.list);
        }
    }
    return API::OK;
}

// The caller's capacity is left stale, which Reserve tolerates because the pointer is now null.
void brevant_option_release(OptionData** options, uint32_t* count) {
    if (!options || !count) return;
    for (OptionData& entry : std::span(*options, std::exchange(*count, 0))) brevant_option_ctx_delete(&entry.list);
    brevant_mem_free(std::exchange(*options, nullptr));
}

// Overwrites without freeing, so the record must not own a block yet.
int32_t brevant_option_ctx_create(Option* option) {
    if (!option) return Fail(API::ERROR_ARGUMENT_1);
    *option = {};
    return API::OK;
}

int32_t brevant_option_ctx_clone(Option* option, Option* src, bool memMove) {
    if (!option || !src) return Fail(API::ERROR_INVALID);
    // Without this, the delete below would wipe the source.
    if (option == src) return API::OK;

    brevant_option_ctx_delete(option);
    if (!memMove) return CopyValues(*option, *src);
    // The target is empty by now, so the swap hands over the block and leaves the source empty.
    std::swap(*option, *src);
    return API::OK;
}

void brevant_option_ctx_delete(Option* option) {
    if (option) brevant_mem_free(std::exchange(*option, {}).values);
}

int32_t brevant_option_ctx_reserve(Option* option, uint32_t requestCapacity) {
    return option ? Reserve(option->values, option->capacity, requestCapacity) : Fail(API::ERROR_ARGUMENT_1);
}

int32_t brevant_option_ctx_push_value(Option* option, const Value* value) {
    return brevant_option_ctx_insert_value(option, value, option ? static_cast<int32_t>(option->count) : 0);
}

int32_t brevant_option_ctx_insert_value(Option* option, const Value* value, int32_t index) {
    if (!option || !value) return Fail(API::ERROR_INVALID);
    if (index < 0 || static_cast<uint32_t>(index) > option->count) return Fail(API::ERROR_ARGUMENT_3);

    const Value inserted = *value;  // It may lie in the list that is about to move.
    if (const int32_t code = brevant_option_ctx_reserve(option, option->count + 1); code < 0) return code;
    // The ranges overlap, so copying runs from the end. Inserting at 1 in A, B, C first gives A,
    // B, B, C, and then slot 1 is overwritten.
    std::copy_backward(option->values + index, option->values + option->count, option->values + option->count + 1);
    option->values[index] = inserted;
    ++option->count;
    return API::OK;
}

void brevant_option_ctx_remove_values(Option* option, int32_t index, uint32_t count) {
    const auto range = Range(option, index, count);
    if (range.empty()) return;
    std::copy(range.data() + range.size(), option->values + option->count, range.data());
    option->count -= range.size();
}

void brevant_option_ctx_clear_values(Option* option) {
    if (option) option->count = 0;
}

int32_t brevant_option_ctx_find_first(const Option* option, const Value* value, int32_t index, uint32_t count,
                                      bool reverse, uint32_t matchOption) {
    if (!value) return Fail(API::ERROR_ARGUMENT_2);

    const auto range = Range(option, index, count);
    for (size_t step = 0; step < range.size(); ++step) {
        const size_t at = reverse ? range.size() - 1 - step : step;
        // The result counts from the start of the list: a reverse search of 3 values from index 2
        // tries 4 first.
        if (Key(range[at], matchOption) == Key(*value, matchOption)) return index + static_cast<int32_t>(at);
    }
    return Fail(API::ERROR_NOTFOUND);
}

void brevant_option_ctx_unique(Option* option, int32_t index, uint32_t count, bool reverse, uint32_t matchOption) {
    const auto range = Range(option, index, count);
    // Reversing makes the last duplicate the one that is kept, and the second reversal restores
    // the order: 1, 2, 1 becomes 2, 1 instead of 1, 2.
    if (reverse) std::ranges::reverse(range);

    std::set<std::pair<uint32_t, int32_t>> seen;
    int32_t kept = 0;
    for (const Value& value : range) {
        if (seen.insert(Key(value, matchOption)).second) range[kept++] = value;
    }

    if (reverse) std::ranges::reverse(range.first(kept));
    brevant_option_ctx_remove_values(option, index + kept, range.size() - kept);
}

void brevant_option_ctx_sort(Option* option, int32_t index, uint32_t count, bool greater, uint32_t matchOption) {
    const auto range = Range(option, index, count);
    std::sort(range.begin(), range.end(), [&](const Value& a, const Value& b) {
        // Descending order swaps the operands; negating the test would rank equal keys before each
        // other, which std::sort forbids. Values with equal keys may end in any order.
        return greater ? Key(b, matchOption) < Key(a, matchOption) : Key(a, matchOption) < Key(b, matchOption);
    });
}
