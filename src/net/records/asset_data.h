#pragma once

#include <utility>

#include "foundation/containers/indexable.h"
#include "net/records/json_record.h"

/// The bases of the rows of the content sheets.
///
/// In the rows, a locale id names a text of the locale table, and a CDN file is an address that the models resolve
/// against the content delivery network.
namespace Program::Model::Domain::Asset::Base {

/// Something with a key in a model registry.
template <typename CodeType>
class IAssetable {
public:
    virtual ~IAssetable() = default;

    virtual const CodeType& Code() const = 0;
    virtual void SetCode(CodeType code) = 0;
};

/// Something with a key and a place in the order of display.
template <typename CodeType>
class IOrderedAssetable : public virtual IAssetable<CodeType>, public Ext::IIndexable<int> {};

/// A row of a content sheet. `CodeType` is `int64_t` or `std::string`.
template <typename CodeType>
struct AssetData : JsonRecord, virtual IAssetable<CodeType> {
    CodeType code{};  ///< Unique within the sheet.

    const CodeType& Code() const override { return code; }
    void SetCode(CodeType value) override { code = std::move(value); }

    void JsonFields(Engine::JsonTable& table) override;
};

/// A row of a sheet that is shown as a list, sorted by `index`.
template <typename CodeType>
struct OrderedAssetData : AssetData<CodeType>, IOrderedAssetable<CodeType> {
    int index = 0;

    int Index() const override { return index; }
    void SetIndex(int value) override { index = value; }

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset::Base
