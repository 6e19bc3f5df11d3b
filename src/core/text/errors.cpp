/*
 * Gives the empty-queue and empty-stack errors their fixed message texts.
 */
#include "text/errors.h"

#include "text/messages.h"

namespace zendolo {

UresSor::UresSor() : Error(msg::kEmptyQueue) {}
UresVerem::UresVerem() : Error(msg::kEmptyStack) {}

}  // namespace zendolo
