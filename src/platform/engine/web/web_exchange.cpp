/*
 * Carries all web transfers on one background thread that drives a libcurl multi handle. Submit
 * queues an exchange under a mutex and wakes the thread, which admits it, moves the data and
 * finishes it; Abort sets a flag that the same loop acts on. Once admitted, a transfer is touched
 * by that thread alone, so only the arrivals need the lock.
 */
#include "platform/engine/web/web_exchange.h"

#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/engine/web/web_transfer.h"

namespace Engine::WebThread {
namespace {

class Carrier {
public:
    Carrier() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because Run uses the multi handle at once.
        thread_ = std::thread(&Carrier::Run, this);
    }

    ~Carrier() {
        closing_ = true;
        Wake();
        // Run finishes every remaining transfer before it returns, so none is still attached when
        // the multi handle is cleaned up.
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<WebExchange> exchange) {
        const std::lock_guard lock(mutex_);
        arrivals_.emplace_back(std::move(exchange));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi_); }

private:
    void Run() {
        while (!closing_) {
            Admit();
            EndWhere([](const WebTransfer& transfer) { return transfer.IsAborted(); }, CURLE_ABORTED_BY_CALLBACK);
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                CURL* handle = message->easy_handle;
                // The handle is copied and the result passed by value, because removing the handle
                // from the multi invalidates the message.
                EndWhere([=](const WebTransfer& transfer) { return transfer.Handle() == handle; },
                         message->data.result);
            }
            // Sleeps until there is traffic, a wake or a second has passed. A wake sent before the
            // poll begins makes it return at once, so none is lost.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }

        // Takes in what arrived after the last pass, so that those exchanges are finished as well.
        Admit();
        EndWhere([](const WebTransfer&) { return true; }, CURLE_ABORTED_BY_CALLBACK);
    }

    void Admit() {
        const std::lock_guard lock(mutex_);
        for (const WebTransfer& transfer : arrivals_) curl_multi_add_handle(multi_, transfer.Handle());
        // Splicing moves the list nodes themselves, so the transfers are neither copied nor moved
        // in memory.
        transfers_.splice(transfers_.end(), arrivals_);
    }

    void EndWhere(auto matches, CURLcode code) {
        transfers_.remove_if([&](WebTransfer& transfer) {
            if (!matches(transfer)) return false;
            curl_multi_remove_handle(multi_, transfer.Handle());
            transfer.Finish(code);
            return true;
        });
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::list<WebTransfer> arrivals_;   ///< Under the mutex.
    std::list<WebTransfer> transfers_;  ///< The thread's own.
    std::atomic<bool> closing_ = false;
    std::thread thread_;
};

Carrier& Instance() {
    static Carrier carrier;
    return carrier;
}

}  // namespace

void Submit(std::shared_ptr<WebExchange> exchange) {
    Instance().Add(std::move(exchange));
}

void Abort(WebExchange& exchange) {
    if (exchange.done) return;
    // Set before the wake, so the pass that it brings about already sees the flag.
    exchange.aborted = true;
    Instance().Wake();
    // Only a file can outlast the request, and meet the next download to the same place.
    if (!exchange.file.empty()) exchange.done.wait(false);
}

}  // namespace Engine::WebThread
