/*
 * Document-type registration stub: it builds a parentless QObject and accepts every registration.
 */
#include "ZelFileType.h"

ZelFileType::ZelFileType()
    : QObject(nullptr)
{
}

ZelFileType::~ZelFileType() = default;

bool ZelFileType::registerType(const QString&, const QString&, const QString&, int)
{
    // Always succeeds, whatever the arguments are, so callers can never see a failure.
    return true;
}
