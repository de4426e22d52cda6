#pragma once

#include "views/base/base_view.h"

namespace Program::View {

/// A handler that raises `event` on `view`, with the argument that it is given.
template <class Event>
BaseView::EventHandler RelayTo(BaseView& view, Event event) {
    return {&view, [&view, event](int, const Value& argument) { view.DoEvent(event, argument); }};
}

}  // namespace Program::View
