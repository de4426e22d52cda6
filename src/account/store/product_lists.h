/*
 * Keeps the products of one store sheet in the order their rows arrive and finds them by linear
 * search. Setup turns each row into a product, and the index searches run through IndexWhere with
 * a test of their own. Find and FindByRawItemId hand the resulting index to operator[], so a miss
 * travels as -1 and comes out as null. The lists for real money add a search by SKU, and the
 * subscription list also shares one product as its default, which is set from outside.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "account/store/products.h"
#include "net/records/store_data.h"
#include "platform/runtime/class_name.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

/// The products of one store sheet. A search that finds nothing gives -1 or null.
template <class ProductType, class AssetType>
class Store::ProductList {
public:
    using Element = Engine::Shared<ProductType>;

    virtual ~ProductList() = default;

    /// Appends a product for each row.
    template <class Rows>
    void Setup(const Rows& rows) {
        // Rows are added to what is already there, so a second call without Dispose in between
        // lengthens the list.
        for (const Engine::Shared<AssetType>& row : rows) {
            const auto product = Engine::MakeShared<ProductType>();
            // The product is filled before it joins the list, because the searches read its row
            // without a check.
            product->Setup(row);
            products_.push_back(product);
        }
    }

    void Dispose() { products_.clear(); }

    int Count() const { return static_cast<int>(products_.size()); }
    // The range check is what lets the Find methods pass on a -1 unchecked.
    Element operator[](int index) const { return index >= 0 && index < Count() ? products_[index] : nullptr; }
    auto begin() const { return products_.begin(); }
    auto end() const { return products_.end(); }

    Element Find(int64_t code) const { return (*this)[FindIndex(code)]; }
    int FindIndex(int64_t code) const {
        return IndexWhere([code](const Element& product) { return product->Code() == code; });
    }

    Element FindByRawItemId(int64_t itemId) const { return (*this)[FindIndexByRawItemId(itemId)]; }
    int FindIndexByRawItemId(int64_t itemId) const {
        // A product whose item is missing from the item sheet has a null RawItem, so it is passed
        // over here.
        return IndexWhere(
            [itemId](const Element& product) { return product->RawItem() && product->RawItem()->code == itemId; });
    }

    std::string ToString() const {
        // The virtual destructor makes the class polymorphic, so typeid names the derived list,
        // such as TicketList.
        std::string text = Engine::Format("Type:{0}\nCount:{1}\n", Engine::ClassName(typeid(*this)), Count());
        for (int i = 0; i < Count(); ++i) text += Engine::Format("[{0}]{1}\n", i, products_[i]->ToString());
        return text;
    }

protected:
    int IndexWhere(auto matches) const {
        // With duplicates the first match wins.
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

private:
    std::vector<Element> products_;
};

template <class ProductType, class AssetType>
class Store::IapProductList : public ProductList<ProductType, AssetType> {
public:
    int FindIndexBySku(std::string_view sku) const {
        // The base depends on the template parameters, so IndexWhere is found only through this.
        return this->IndexWhere([sku](const auto& product) { return product->Sku() == sku; });
    }
};

class Store::InAppCashList : public IapProductList<IapProduct, Domain::Asset::StoreDiamondData> {};
class Store::TicketList : public ProductList<BasicProduct, Domain::Asset::StoreTicketData> {};
class Store::GameMoneyList : public ProductList<BasicProduct, Domain::Asset::StoreGoldData> {};
class Store::GameItemList : public ProductList<GameItemProduct, Domain::Asset::StoreGameItemData> {};

class Store::SubscriptionList : public IapProductList<SubscriptionProduct, Domain::Asset::StoreSubscriptionData> {
public:
    /// The one with sheet index 0; null until the phone's store has answered.
    const Element& DefaultProduct() const { return defaultProduct_; }
    void SetDefaultProduct(Element product) { defaultProduct_ = std::move(product); }

private:
    Element defaultProduct_;
};

}  // namespace Program::Model::Service::Content
