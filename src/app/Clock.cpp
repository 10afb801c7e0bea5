/*
 * now() answers from the installed test function when there is one, otherwise from the system
 * clock.
 */
#include "app/Clock.h"

#include <QDateTime>

namespace {
std::function<std::int64_t()> g_source;
}

namespace Clock {

std::int64_t now() {
    return g_source ? g_source() : QDateTime::currentSecsSinceEpoch();
}

void setSourceForTests(std::function<std::int64_t()> source) {
    g_source = std::move(source);
}

}  // namespace Clock
