#pragma once

namespace Ext {

/// Something that knows its own position in a sequence.
template <typename T>
class IReadonlyIndexable {
public:
    virtual ~IReadonlyIndexable() = default;

    virtual T Index() const = 0;
};

/// Something whose position, or chosen look, can also be set.
template <typename T>
class IIndexable : public IReadonlyIndexable<T> {
public:
    virtual void SetIndex(T index) = 0;
};

}  // namespace Ext
