/*
 * Declares one ToString overload for each record type, so that generic code such as ToArrayString
 * gets the right text from the argument's type alone.
 */
#pragma once

#include <string>

#include "native/brevant/records.h"

/// The chart library's records as JSON objects, for logs.
namespace Brevant::API {

// ToArrayString calls these by qualified name, which finds just the overloads declared before that
// template, so a new record type needs its overload here.
std::string ToString(const Result& result);
std::string ToString(const Stream& stream);
std::string ToString(const Context& context);
std::string ToString(const Header& header);
std::string ToString(const Tempo& tempo);
std::string ToString(const Instrument& instrument);
std::string ToString(const Channel& channel);
std::string ToString(const Event& event);
std::string ToString(const Player& player);
std::string ToString(const Option& option);
std::string ToString(const OptionData& entry);
std::string ToString(const OptionData::Value& value);
std::string ToString(const Data& data);
std::string ToString(const HeaderData& header);
std::string ToString(const TempoData& tempo);
std::string ToString(const InstrumentData& instrument);
std::string ToString(const ChannelData& channel);
std::string ToString(const EventData& event);

}  // namespace Brevant::API
