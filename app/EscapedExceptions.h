#pragma once
// An exception that escapes an event handler is shown in an error box and the
// program goes on with the next event.
#include <functional>

// Runs `deliver` (the delivery of one event) and returns its result; an
// exception it throws is shown with MessageDlg (mtError) and gives false.
bool DeliverReportingExceptions(const std::function<bool()>& deliver);
