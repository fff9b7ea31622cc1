#include "platform/printer/cups_job.h"

#include "platform/printer/cups_destination.h"
#include "platform/printer/cups_library.h"

#include <QFile>
#include <QSizeF>

namespace platform {
namespace {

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

// Whether CUPS itself cancelled or aborted the job (someone cancelled it
// in CUPS, or the scheduler gave up on it) while its document was on the
// way: that is why the document was refused, and the user hears so.
bool EndedInCups(http_t* http, const cups_dest_t* dest, int jobId) {
    const char* printerUri =
        Cups().cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (printerUri == nullptr) {
        return false;
    }
    ipp_t* response = Ask(http, IPP_OP_GET_JOB_ATTRIBUTES, printerUri, jobId, "job-state");
    ipp_attribute_t* found = Cups().ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    const int state = found != nullptr ? Cups().ippGetInteger(found, 0) : 0;
    Cups().ippDelete(response);
    return state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED;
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
    if (stopped) {
        Cups().cupsCancelDestJob(http, destination.Dest(), jobId);
        return SpoolerAppAbort;
    }
    // The scheduler may take the last of a document for a job that was
    // cancelled while it was on its way, so the job's state is asked once,
    // whether the document went through or not.
    const bool endedInCups = EndedInCups(http, destination.Dest(), jobId);
    if (sent <= 0) {
        Cups().cupsCancelDestJob(http, destination.Dest(), jobId);
        return endedInCups ? SpoolerUserAbort : sent;
    }
    // Spooled: printing it, holding it on a stopped queue or retrying a
    // printer that is offline is CUPS's job now, followed by the desktop's
    // own print notifications. Waiting here would keep the program's
    // window disabled for as long as the queue is busy.
    return endedInCups ? SpoolerUserAbort : 1;
}

} // namespace platform
