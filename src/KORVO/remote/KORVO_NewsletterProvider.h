#pragma once

#include <string>

#include "engine/core/Ref.h"

/// Signs an address up to the maker's mailing list. The outcome arrives as `NOTIFY_ResponseMessage` with one of the
/// three newsletter codes, once for each write that the sign-up needs. The caller checks the connection first.
class KORVO_NewsletterProvider : public engine::Ref {
public:
    static KORVO_NewsletterProvider* instance();
    /// The next `instance` is a new one, as the first is. For tests, which share one process.
    static void resetInstance();

    virtual void subscribe(const std::string& /*email*/) {}
    /// Tags the address as a player of this app.
    virtual void updateData(const std::string& /*email*/) {}

private:
    static inline KORVO_NewsletterProvider* newsletterProvider = nullptr;
};
