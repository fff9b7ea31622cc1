#include "platform/printer/cups_job.h"

#include "platform/printer/cups_destination.h"
#include "platform/printer/cups_library.h"

#include <QFile>
#include <QSizeF>

#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr auto PollPause = std::chrono::milliseconds(20);
constexpr int PausesPerQuery = 10;

struct Connection {
    http_t* Http = nullptr;
    ~Connection() { Cups().httpClose(Http); }
};

struct Options {
    int Count = 0;
    cups_option_t* List = nullptr;
    ~Options() { Cups().cupsFreeOptions(Count, List); }
    void Add(const char* name, const char* value) {
        Count = Cups().cupsAddOption(name, value, Count, &List);
    }
};

bool Succeeded(ipp_status_t status) {
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

enum class JobOutcome { Spooling, Done, Waiting, Stopped, Unknown };

// Answers the IPP request made of operation for the printer at printerUri
// (and job jobId when above 0), asking for one attribute; null when the
// scheduler does not answer.
ipp_t* Ask(http_t* http, ipp_op_t operation, const char* printerUri, int jobId,
           const char* attribute) {
    ipp_t* request = Cups().ippNewRequest(operation);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        printerUri);
    if (jobId > 0) {
        Cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    }
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        Cups().cupsUser());
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        nullptr, attribute);
    return Cups().cupsDoRequest(http, request, jobId > 0 ? "/jobs/" : "/printers/");
}

// The enum value of attribute in the answer to Ask, or 0.
int AskEnum(http_t* http, ipp_op_t operation, const char* printerUri, int jobId,
            const char* attribute) {
    ipp_t* response = Ask(http, operation, printerUri, jobId, attribute);
    ipp_attribute_t* found = Cups().ippFindAttribute(response, attribute, IPP_TAG_ENUM);
    const int value = found != nullptr ? Cups().ippGetInteger(found, 0) : 0;
    Cups().ippDelete(response);
    return value;
}

// Where the job stands in CUPS. A job that is held, or waits on a stopped
// queue, prints when someone acts in CUPS: the program's part is done.
JobOutcome QueryJob(http_t* http, const char* printerUri, int jobId) {
    switch (AskEnum(http, IPP_OP_GET_JOB_ATTRIBUTES, printerUri, jobId, "job-state")) {
    case IPP_JSTATE_COMPLETED:
        return JobOutcome::Done;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
    case IPP_JSTATE_STOPPED:
        return JobOutcome::Stopped;
    case IPP_JSTATE_HELD:
        return JobOutcome::Waiting;
    case IPP_JSTATE_PENDING:
        return AskEnum(http, IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri, 0, "printer-state") ==
                       IPP_PSTATE_STOPPED
                   ? JobOutcome::Waiting
                   : JobOutcome::Spooling;
    case IPP_JSTATE_PROCESSING:
        return JobOutcome::Spooling;
    default:
        return JobOutcome::Unknown;
    }
}

// Sends the file's bytes as the job's one document: 1, or the code of the
// failure. stopped tells whether goOn asked to stop on the way.
int SendDocument(http_t* http, CupsDestination& destination, int jobId, const QString& pdf,
                 const std::string& title, const std::function<bool()>& goOn, bool& stopped) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        return SpoolerError;
    }
    if (Cups().cupsStartDestDocument(http, destination.Dest(), destination.Info(), jobId,
                                     title.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                                     1) != HTTP_STATUS_CONTINUE) {
        return SpoolerError;
    }
    QByteArray chunk;
    bool sent = true;
    while (!(chunk = file.read(65536)).isEmpty()) {
        if (Cups().cupsWriteRequestData(http, chunk.constData(),
                                        static_cast<std::size_t>(chunk.size())) !=
            HTTP_STATUS_CONTINUE) {
            sent = false;
            break;
        }
        if (!goOn()) {
            stopped = true;
            break;
        }
    }
    const bool read = file.error() == QFileDevice::NoError;
    // The request is finished in every case, so the connection can still
    // carry the cancel.
    const bool finished =
        Succeeded(Cups().cupsFinishDestDocument(http, destination.Dest(), destination.Info()));
    return read && sent && finished ? 1 : SpoolerError;
}

} // namespace

int SubmitPdfJob(const std::string& device, const QString& pdf, const std::string& title,
                 const DriverSettings& settings, const std::function<bool()>& goOn) {
    CupsDestination destination(device);
    if (!destination.Found() || destination.Info() == nullptr) {
        return SpoolerError;
    }
    // Jobs go to the scheduler that listed the destination, which passes
    // them on to a printer elsewhere itself.
    Connection connection{Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr,
                                              AF_UNSPEC, Cups().cupsEncryption(), 1, 30000,
                                              nullptr)};
    if (connection.Http == nullptr) {
        return SpoolerError;
    }
    http_t* http = connection.Http;

    Options options;
    options.Add("copies", std::to_string(settings.Copies).c_str());
    const QSizeF size = settings.PaperSize.size(QPageSize::Millimeter);
    if (pwg_media_t* media = Cups().pwgMediaForSize(static_cast<int>(size.width() * 100 + 0.5),
                                                    static_cast<int>(size.height() * 100 + 0.5))) {
        options.Add("media", media->pwg);
    }

    int jobId = 0;
    if (!Succeeded(Cups().cupsCreateDestJob(http, destination.Dest(), destination.Info(), &jobId,
                                            title.c_str(), options.Count, options.List)) ||
        jobId <= 0) {
        return SpoolerError;
    }
    bool stopped = false;
    const int sent = SendDocument(http, destination, jobId, pdf, title, goOn, stopped);
    if (sent <= 0 || stopped) {
        Cups().cupsCancelDestJob(http, destination.Dest(), jobId);
        return stopped ? SpoolerAppAbort : sent;
    }

    const char* printerUri = Cups().cupsGetOption(
        "printer-uri-supported", destination.Dest()->num_options, destination.Dest()->options);
    if (printerUri == nullptr) {
        return 1;
    }
    for (;;) {
        switch (QueryJob(http, printerUri, jobId)) {
        case JobOutcome::Done:
        case JobOutcome::Waiting:
        case JobOutcome::Unknown:
            // Unknown: the job was accepted and the scheduler no longer
            // says more; nothing of it is ours to report.
            return 1;
        case JobOutcome::Stopped:
            return SpoolerUserAbort;
        case JobOutcome::Spooling:
            break;
        }
        for (int pause = 0; pause < PausesPerQuery; ++pause) {
            if (!goOn()) {
                Cups().cupsCancelDestJob(http, destination.Dest(), jobId);
                return SpoolerAppAbort;
            }
            std::this_thread::sleep_for(PollPause);
        }
    }
}

} // namespace platform
