/*
 * Maps a context back to its dialog number: base + 102 gives "#context-102".
 */
#include "app/HelpContext.h"

namespace HelpContext {

QString manualUrl(int context) {
    return QStringLiteral("qrc:/help/index.html#context-%1").arg(context - kResourceBase);
}

}  // namespace HelpContext
