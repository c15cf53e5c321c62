// Every event handler runs inside Guarded: a conversion error (a text that is not a number) becomes the
// default error box and ends the handler at that point; no exception ever crosses the Qt event loop.
#pragma once

#include "platform/message_box.h"
#include "platform/number_text.h"

#include <exception>
#include <utility>

namespace platform {

// Returns true when the handler ran to its end.
template <class Handler>
bool Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const numtext::ConversionError& e) {
        ShowErrorMessage(e.message());
    } catch (const std::exception& e) {
        ShowErrorMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unexpected error"));
    }
    return false;
}

} // namespace platform
