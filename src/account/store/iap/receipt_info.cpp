/*
 * Reads a store receipt, which is JSON within JSON: the outer record carries a Payload string that
 * is parsed again for its json and signature. The constructor does not let parse errors out; it
 * logs them and marks the receipt invalid, which OnPurchased in the controller turns into an
 * InternalError event.
 */
#include "account/store/iap/receipt_info.h"

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json.h"
#include "platform/runtime/log.h"

namespace Ext::Quelt3D::Iap {

namespace {

/// Its error never quotes the text, as the parser's own would.
template <class Record>
Record ReadSecret(const std::string& text, const char* what) {
    try {
        return Engine::ParseJson<Record>(text);
    } catch (const std::exception&) {
        throw Engine::Error(Engine::Format("the {0} is not JSON of the expected form", what));
    }
}

}  // namespace

void ReceiptInfo::PurchaseReceipts::Model::JsonFields(Engine::JsonTable& table) {
    table("Store", Store)("TransactionID", TransactionID)("Payload", Payload);
}

void ReceiptInfo::PurchaseReceipts::AndroidPayloadModel::JsonFields(Engine::JsonTable& table) {
    table("json", json)("signature", signature);
}

ReceiptInfo::PurchaseReceipts::PurchaseReceipts(const std::string& text, const std::string& productId) {
    try {
        model_ = ReadSecret<Model>(text, "receipt");
        // An empty payload skips the second parse and is reported below under its own message.
        if (!Payload().empty()) androidPayload_ = ReadSecret<AndroidPayloadModel>(Payload(), "payload");
    } catch (const Engine::Error& error) {
        valid_ = false;
        Engine::Log::Warning(Engine::Format("MSC:INVALID_QUELT_IAP_RECEIPT#1:{0}, EXCEPT:{1}", productId, error));
    }

    // A payload that is present but malformed was already reported above and does not get here.
    if (Payload().empty()) {
        valid_ = false;
        Engine::Log::Warning("MSC:EMPTY_PAYLOAD:" + productId);
    }
}

// Leaves out the payload, so text made from this for a log does not carry the signature.
std::string ReceiptInfo::PurchaseReceipts::ToString() const {
    Engine::Json fields;
    fields.Set("Store", Store());
    fields.Set("TransactionID", TransactionID());
    return fields.ToString();
}

}  // namespace Ext::Quelt3D::Iap
