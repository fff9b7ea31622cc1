#pragma once

namespace printing {

/// Whether the user has asked to stop the running print job, with the job's
/// abort procedure. Each Printer holds one: the job's "Print" dialog asks
/// for the stop, the job reads it and clears it when it ends.
class PrintAbort {
public:
    /// True once the user has asked to stop, until Clear.
    bool UserAbort() const { return userAbort_; }
    /// The user asks to stop the job.
    void Request() { userAbort_ = true; }
    /// The job has ended: the next one starts without a stop asked for.
    void Clear() { userAbort_ = false; }

    /// The job's abort procedure: unless the user has asked to stop, lets
    /// every waiting event through (windows repaint, the "Print" dialog
    /// answers its Cancel). True to go on with the job, false to abandon it.
    bool Proc();

private:
    bool userAbort_ = false;
};

} // namespace printing
