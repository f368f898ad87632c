/*
 * Creates the shared provider on first use, choosing its concrete class, and gives up the static's
 * reference on reset.
 */
#include "KORVO/remote/KORVO_NewsletterProvider.h"

#include "KORVO/remote/KORVO_MailChimpProvider.h"

KORVO_NewsletterProvider* KORVO_NewsletterProvider::instance() {
    if (!newsletterProvider) newsletterProvider = new KORVO_MailChimpProvider;
    return newsletterProvider;
}

void KORVO_NewsletterProvider::resetInstance() {
    if (KORVO_NewsletterProvider* old = std::exchange(newsletterProvider, nullptr)) old->release();
}
