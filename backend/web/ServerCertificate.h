/// The certificate with which the local server proves its name, kept in the server's folder.
#pragma once

#include "base/Files.h"

namespace vx::backend {

struct CertificateFiles {
    Path Certificate;
    Path PrivateKey;
};

/// Makes a new pair when there is none, when it is unreadable or not yet valid, or when it will soon expire.
CertificateFiles ProvideCertificate(const Path& folder);

}  // namespace vx::backend
