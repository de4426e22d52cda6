#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/value.h"

namespace Program::Core {

/// The bus on which models publish changes under dotted keys, for whoever shows them.
///
///     Observer::Add<int>("account.ticket", {this, &AccountLabel::SetTicket});
///     Observer::Notify("account.ticket", 4);
///
/// An optional travels as its value or as nothing; a receiver of `Engine::Value` takes anything. A value of the wrong
/// type throws at the notifier. Values are never logged: one of them is the account's password.
class Observer : public InternalSingleton<Observer> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    template <class T>
    using Receiver = std::type_identity_t<Engine::Delegate<void(T)>>;

    /// A receiver may have several keys, and has each of them once.
    static void Add(const std::string& key, const Engine::Action& receiver);

    template <class T>
    static void Add(const std::string& key, const Receiver<T>& receiver) {
        Subscribe(key, Identify(receiver), [receiver](const Engine::Value& value) { receiver(Unbox<T>(value)); });
    }

    /// Takes any equal receiver of the same T. False when the key has none, and while the bus is closed.
    static bool Remove(const std::string& key, const Engine::Action& receiver);

    template <class T>
    static bool Remove(const std::string& key, const Receiver<T>& receiver) {
        return Unsubscribe(key, Identify(receiver));
    }

    /// A key that is notified during its own delivery is delivered again afterwards.
    static void Notify(const std::string& key);

    /// `setFunc` stores the value before any receiver hears of it.
    template <class T>
    static void Notify(const std::string& key, T value, const Receiver<T>& setFunc = nullptr) {
        RequireOpen();
        setFunc(value);
        Broadcast(key, Box(std::move(value)));
    }

    /// Does nothing and gives false when the value is the old one.
    template <class T>
    static bool TryNotify(const std::string& key, T value, const std::type_identity_t<T>& oldValue,
                          const Receiver<T>& setFunc = nullptr) {
        RequireOpen();
        if (value == oldValue) return false;

        Notify<T>(key, std::move(value), setFunc);
        return true;
    }

    /// Removes every receiver; nothing while the bus is closed.
    static void Clear();

    /// The broadcast tunnel's group that carries the bus. Renaming it keeps the receivers.
    static const std::string& Group();
    static void SetGroup(std::string group);

private:
    using Wrapper = Engine::Delegate<void(const Engine::Value&)>;

    /// A receiver of any type, kept to be found again.
    struct Identity {
        std::any receiver;
        bool (*equals)(const std::any& mine, const std::any& other);

        bool operator==(const Identity& other) const { return equals(receiver, other.receiver); }
    };

    template <class T>
    static constexpr bool IS_OPTIONAL = requires(T value) { value.value_or(*value); };

    template <class Callback>
    static Identity Identify(const Callback& receiver) {
        return {receiver, [](const std::any& mine, const std::any& other) {
                    const auto* typed = std::any_cast<Callback>(&other);
                    return typed && *typed == *std::any_cast<Callback>(&mine);
                }};
    }

    template <class T>
    static Engine::Value Box(T value) {
        if constexpr (IS_OPTIONAL<T>) {
            return value ? Engine::Value(*std::move(value)) : Engine::Value();
        } else {
            return Engine::Value(std::move(value));
        }
    }

    /// Nothing reads as an empty optional, text, list or pointer, but never as a number.
    template <class Parameter, class T = std::remove_cvref_t<Parameter>>
    static T Unbox(const Engine::Value& value) {
        if (std::is_class_v<T> && value.IsNull()) return T{};

        if constexpr (IS_OPTIONAL<T>) {
            return value.As<typename T::value_type>();
        } else {
            return value.As<T>();
        }
    }

    static void Subscribe(const std::string& key, Identity identity, Wrapper wrapper);
    static bool Unsubscribe(const std::string& key, const Identity& identity);
    static void Broadcast(const std::string& key, const Engine::Value& value);
};

}  // namespace Program::Core
