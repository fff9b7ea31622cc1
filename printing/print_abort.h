#pragma once

namespace printing {

/// Whether the user has asked to cancel the running print job. One flag
/// for the whole program: the "Print" dialog sets it, the job reads it and
/// clears it when it ends.
bool UserAbort();
void SetUserAbort(bool abort);

/// The job's abort procedure: unless the user has cancelled, lets every
/// waiting event through (windows repaint, the "Print" dialog answers its
/// Cancel). True to go on with the job, false to abandon it.
bool PrintAbortProc();

} // namespace printing
