/*
 * Edits a list of options through the C interface, binds it to an event and opens a chart from the
 * result. The list, the entries and the chart each hold their own copies, so the test can release
 * each source before it reads what was made from it.
 */
#include <gmock/gmock.h>

#include "native/brevant/brevant.h"

namespace {

using namespace Brevant::API;
using testing::ElementsAre;

std::vector<int> ValuesOf(const Option& list) {
    std::vector<int> values;
    for (const auto& value : std::span(list.values, list.count)) values.push_back(value.value);
    return values;
}

TEST(OptionLists, AreEditedAndThenBoundToADescribedChart) {
    Option list{};
    for (const OptionData::Value value : {OptionData::Value{2, 20}, {1, 10}, {2, 21}})
        brevant_option_ctx_push_value(&list, &value);
    // The value comes from the list that is being edited, so the call has to cope with its source
    // moving. The types are now 1, 2, 1, 2.
    brevant_option_ctx_insert_value(&list, &list.values[1], 0);
    EXPECT_THAT(ValuesOf(list), ElementsAre(10, 20, 10, 21));
    // With true the search runs from the back and finds the later value of type 2. The end 99 is
    // cut to the length of the list.
    EXPECT_EQ(brevant_option_ctx_find_first(&list, &list.values[1], 0, 99, true, option::TARGET_TYPE), 3);

    // From the back, the last value of each type stays: 10 and 21. The sort then puts the larger
    // first.
    brevant_option_ctx_unique(&list, 0, 99, true, option::TARGET_TYPE);
    brevant_option_ctx_sort(&list, 0, 99, true, option::TARGET_VALUE);
    EXPECT_THAT(ValuesOf(list), ElementsAre(21, 10));

    OptionData* entries = nullptr;
    uint32_t capacity = 0, count = 0;
    brevant_option_push(&entries, &capacity, &count, &list, OptionData::BIND_EVENT, 0);
    brevant_option_ctx_delete(&list);
    // The list is empty by now, so thinning removes this entry and leaves the one for the event.
    brevant_option_push(&entries, &capacity, &count, &list, OptionData::BIND_HEADER, 0);
    brevant_option_thinning(&entries, &capacity, &count);
    EXPECT_EQ(count, 1U);

    brevant_open();
    const EventData event{.tick = 96};
    Data data{.header = {.eventCount = 1, .optionCount = count, .tickLength = 192, .ticksPerBeat = 96},
              .events = &event,
              .options = entries};
    const auto* chart = static_cast<const Context*>(brevant_context_open(&data).data);
    data.header.eventCount = 0xFFFFFFFF;
    EXPECT_EQ(brevant_context_open(&data).code, -50006);
    brevant_option_release(&entries, &count);

    ASSERT_TRUE(brevant_context_verify(chart));
    // Tick 96 is one beat, which lasts half a second at 120 beats a minute.
    EXPECT_EQ(chart->events[0].time, 0.5);
    EXPECT_THAT(ValuesOf(*chart->events[0].option), ElementsAre(21, 10));
    brevant_close();
    // Closing the library ends its open charts, and the old pointer is then recognised as invalid.
    EXPECT_FALSE(brevant_context_verify(chart));
}

}  // namespace
