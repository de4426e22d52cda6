#pragma once

#include <string>

namespace Engine {
class JsonTable;
}

namespace Ext::Quelt3D::Iap {

/// The receipt of one purchase. Whoever holds it can redeem it, so the text forms give only the store and the
/// transaction.
class ReceiptInfo {
public:
    /// What a receipt text says.
    class PurchaseReceipts {
    public:
        struct Model {
            std::string Store, TransactionID, Payload;

            void JsonFields(Engine::JsonTable& table);
        };

        struct AndroidPayloadModel {
            std::string json;  ///< The store's purchase data.
            std::string signature;

            void JsonFields(Engine::JsonTable& table);
        };

        /// A fault is logged under the product's id, and leaves the receipt invalid.
        PurchaseReceipts(const std::string& text, const std::string& productId);

        bool IsValid() const { return valid_; }
        const std::string& Store() const { return model_.Store; }
        const std::string& TransactionID() const { return model_.TransactionID; }
        const std::string& Payload() const { return model_.Payload; }
        const AndroidPayloadModel& AndroidPayload() const { return androidPayload_; }

        std::string ToString() const;

    private:
        Model model_;
        AndroidPayloadModel androidPayload_;
        bool valid_ = true;
    };

    ReceiptInfo(const std::string& text, const std::string& productId)
        : queltIapReceipt_(text), queltIapPurchaseReceipt_(text, productId) {}

    const std::string& QueltIapReceipt() const { return queltIapReceipt_; }
    const PurchaseReceipts& QueltIapPurchaseReceipt() const { return queltIapPurchaseReceipt_; }
    const std::string& Payload() const { return queltIapPurchaseReceipt_.Payload(); }
    const auto& AndroidPayload() const { return queltIapPurchaseReceipt_.AndroidPayload(); }

    std::string ToString() const { return queltIapPurchaseReceipt_.ToString(); }

private:
    std::string queltIapReceipt_;
    PurchaseReceipts queltIapPurchaseReceipt_;
};

}  // namespace Ext::Quelt3D::Iap
