#pragma once

#include <memory>

namespace zendolo {

/// Frees a singly linked chain of owning `Next` links one node at a time, so
/// a long list never recurses once per element.
template <class Node>
void FreeChain(std::unique_ptr<Node>& head) noexcept {
  while (head) head = std::move(head->Next);
}

}  // namespace zendolo
