/*
 * Runs HTTP exchanges on one shared curl multi handle, without threads of its own. `Send` keeps a
 * `Transfer` alive in its coroutine and, once a frame, pumps the client and then checks the time
 * limit. `Pump` lets curl advance all the transfers at once and hands each completed one to its
 * `OnDone`, so one request's pump may finish another's. `Finish` fills in the response and takes
 * the handle out of the multi handle. `Send` then notes whether the host's certificate was
 * refused. `Settle` pumps the same client in a blocking loop.
 */
#include "base/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "base/Clock.h"
#include "base/Network.h"
#include "base/ProcessWide.h"
#include "base/Scheduler.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace vx {
namespace {

constexpr long MaxRedirects = 5;

/// By host name, which is what a certificate must bear.
std::map<std::string, bool, std::less<>> refusedHosts;
[[maybe_unused]] const bool areRefusalsKept = ProcessWide::Kept(refusedHosts);

class Transfer;

/// The connections that requests share, and the transfers that run on them.
class Client {
public:
    /// Transfers keep the client, since at exit they may outlive this function's own reference.
    static const std::shared_ptr<Client>& Instance() {
        static const auto client = std::make_shared<Client>();
        return client;
    }

    // curl's global set-up has to precede its handles; `Transfer` ensures this by initializing
    // `client` before `easy`.
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    Client(const Client&) = delete;
    ~Client() { curl_multi_cleanup(Multi); }

    void Pump();

    CURLM* Multi = nullptr;
    // Transfers added to `Multi` and not yet stopped.
    int Running = 0;
};

class Transfer {
public:
    explicit Transfer(HttpRequest toSend) : request(std::move(toSend)) {
        // A line break would let a value add header lines of its own. Such a request never reaches
        // curl: `isRunning` stays false, and the response keeps its initial state, `Error`.
        if (!std::all_of(request.Headers.begin(), request.Headers.end(), IsOneLine)) {
            response.Error = "A header holds a line break";
            return;
        }
        SetTarget();
        SetMessage();
        SetReceivers();
        curl_multi_add_handle(client->Multi, easy.get());
        isRunning = true;
        ++client->Running;
    }
    // curl holds pointers to this object and its buffers, so it must stay at one address.
    Transfer(const Transfer&) = delete;
    ~Transfer() { Stop(); }

    bool IsRunning() const { return isRunning; }
    HttpResponse TakeResponse() { return std::move(response); }

    // The request's limit is enforced here and not by a curl option, so that it follows `Clock`.
    void CheckTimeout() {
        if (isRunning && Clock::RealTime() - startTime >= request.Timeout.count())
            Finish(HttpState::TimedOut, fmt::format("No response within {} s", request.Timeout.count()));
    }

    void OnDone(CURLcode result) {
        // curl's text for this very transfer says more than the general one, but is not filled in
        // for every error.
        const std::string error = errorText[0] ? errorText : curl_easy_strerror(result);
        switch (result) {
            case CURLE_OK: return Finish(HttpState::Finished, "");
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
            case CURLE_COULDNT_CONNECT: return Finish(HttpState::ConnectionFailed, error);
            case CURLE_PEER_FAILED_VERIFICATION: return Finish(HttpState::CertificateRejected, error);
            case CURLE_OPERATION_TIMEDOUT: return Finish(HttpState::TimedOut, error);
            // `OnBody` causes this by refusing a block that would pass the limit.
            case CURLE_WRITE_ERROR:
                return Finish(HttpState::TooLarge, fmt::format("More than {} bytes", request.MaxResponseSize));
            default: return Finish(HttpState::Error, error);
        }
    }

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    static bool IsOneLine(const std::pair<std::string, std::string>& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    }

    static void Append(List& list, const std::string& line) {
        // The list is released first because curl returns the same head after appending, and
        // `reset` would otherwise free what it is given.
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }

    // `curl_easy_setopt` is variadic and converts nothing, so a number must already have the type
    // that the option reads: hence `1L`, `long{...}` and `curl_off_t`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void SetTarget() {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // The first URL may be plain HTTP, but a redirect may lead only to HTTPS.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A POST is not sent on to another place; the redirect itself becomes the response.
        Set(CURLOPT_FOLLOWLOCATION, request.Method == HttpMethod::Post ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_NOSIGNAL, 1L);
        if (!request.ConnectTo.empty()) {
            // The form is HOST:PORT:ADDRESS:PORT. Both ports are left empty, which matches any
            // port and keeps the URL's own. Since the URL is unchanged, the certificate is still
            // checked against its host.
            Append(connectTo, fmt::format("{}::{}:", Network::HostOf(request.Url), request.ConnectTo));
            Set(CURLOPT_CONNECT_TO, connectTo.get());
        }
        // A proxy from the environment cannot reach this machine.
        if (Network::IsLoopback(request.ConnectTo.empty() ? Network::HostOf(request.Url) : request.ConnectTo))
            Set(CURLOPT_PROXY, "");
        // The system's roots stay trusted through its certificate folder.
        if (const std::string file = Settings::Get("TrustedCertificateFile"); !file.empty())
            Set(CURLOPT_CAINFO, file.c_str());
    }

    void SetMessage() {
        bool hasContentType = false;
        for (const auto& [name, value] : request.Headers) {
            // To curl, "Name:" means no such header and "Name;" an empty one.
            Append(headers, value.empty() ? name + ";" : name + ": " + value);
            hasContentType |= text::EqualsIgnoreCase(name, "Content-Type");
        }
        if (request.Method == HttpMethod::Post) {
            if (!hasContentType) Append(headers, "Content-Type: application/octet-stream");
            // Removes the "Expect: 100-continue" that curl may add to a larger body, and with it
            // the wait for the server's go-ahead.
            Append(headers, "Expect:");
            // With an explicit size, zero bytes in the body do not end it. curl does not copy the
            // body, so `request` must keep it unchanged while the transfer runs.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            Set(CURLOPT_POSTFIELDS, request.Body.data());
        }
        if (request.Method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.AcceptCompressed) Set(CURLOPT_ACCEPT_ENCODING, "gzip");
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetReceivers() {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_ERRORBUFFER, &errorText[0]);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    static size_t OnHeader(char* data, size_t, size_t size, void* self) {
        const std::string_view line(data, size);
        // The first 12 characters hold version and status, so "HTTP/1.1 404 Not Found" leaves "Not
        // Found". After a redirect, the later status line overwrites the earlier one.
        constexpr size_t statusEnd = std::string_view("HTTP/1.1 200").size();
        if (line.starts_with("HTTP/") && size >= statusEnd)
            static_cast<Transfer*>(self)->response.StatusMessage = text::Trim(line.substr(statusEnd));
        return size;
    }

    static size_t OnBody(char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort. A body of exactly the limit still
        // passes. With compression on, the size counted is that of the decoded bytes.
        if (transfer.response.Body.size() + size > transfer.request.MaxResponseSize) return 0;
        transfer.response.Body.append(data, size);
        return size;
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    void Finish(HttpState state, std::string error) {
        if (state == HttpState::Finished)
            response.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        else
            response = {.Error = std::move(error)};
        response.State = state;
        response.Timing = {Info<double>(CURLINFO_NAMELOOKUP_TIME), Info<double>(CURLINFO_CONNECT_TIME),
                           Info<double>(CURLINFO_APPCONNECT_TIME), Info<double>(CURLINFO_STARTTRANSFER_TIME),
                           Clock::RealTime() - startTime};
        Stop();
    }

    void Stop() {
        // `Finish` and the destructor both come here; the exchange lets `Running` fall only once.
        // A task dropped halfway is also taken off curl here, before `easy` is freed.
        if (!std::exchange(isRunning, false)) return;
        curl_multi_remove_handle(client->Multi, easy.get());
        --client->Running;
    }

    // Members are destroyed in reverse order: `easy` goes first, while the lists, buffers and
    // request that it points to still exist, and the client goes last.
    std::shared_ptr<Client> client = Client::Instance();
    HttpRequest request;
    HttpResponse response;
    List headers{nullptr, curl_slist_free_all};
    List connectTo{nullptr, curl_slist_free_all};
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    double startTime = Clock::RealTime();
    bool isRunning = false;
};

void Client::Pump() {
    int count = 0;
    curl_multi_perform(Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, since `OnDone` removes the handle and the message is not
        // valid after that.
        static_cast<Transfer*>(transfer)->OnDone(message->data.result);
    }
}

}  // namespace

std::string HttpTiming::Summary() const {
    return fmt::format("look-up {:.3f} s, connect {:.3f} s, TLS {:.3f} s, first byte {:.3f} s, total {:.3f} s", LookUp,
                       Connect, Tls, FirstByte, Total);
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    // Taken before `request` is moved from.
    const std::string host = Network::HostOf(request.Url);
    Transfer transfer(std::move(request));
    // Starts the exchange at once instead of a frame later.
    Client::Instance()->Pump();
    do {
        co_await NextFrame();
        // Pumping comes before the time check, so a response that completes in a late frame still
        // counts. Another request's pump may already have finished this one.
        if (transfer.IsRunning()) Client::Instance()->Pump();
        transfer.CheckTimeout();
    } while (transfer.IsRunning());
    HttpResponse response = transfer.TakeResponse();
    // Each exchange overwrites the entry, so a later one that ends in any other way clears the
    // refusal.
    refusedHosts[host] = response.State == HttpState::CertificateRejected;
    co_return response;
}

Task<HttpResponse> Http::Get(std::string url) {
    return Send({.Url = std::move(url)});
}

bool Http::IsCertificateRefused(const std::string& url) {
    const auto found = refusedHosts.find(Network::HostOf(url));
    return found != refusedHosts.end() && found->second;
}

int Http::InFlight() {
    return Client::Instance()->Running + Network::PendingLookUps();
}

bool Http::Settle(std::chrono::duration<double> limit) {
    // Look-ups have no socket to wake the wait.
    constexpr int pollMilliseconds = 1;
    const auto start = std::chrono::steady_clock::now();
    Client& client = *Client::Instance();
    while (InFlight() > 0) {
        if (std::chrono::steady_clock::now() - start >= limit) return false;
        // Returns early when one of curl's sockets is ready.
        curl_multi_poll(client.Multi, nullptr, 0, pollMilliseconds, nullptr);
        client.Pump();
    }
    return true;
}

}  // namespace vx
