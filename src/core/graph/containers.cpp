/*
 * Implements a vertex queue, a vertex stack and a list of vertex pairs. The queue and the stack
 * mirror their content in an optional text or list display, which is updated within the same call
 * as the data. The pair list appends through a tail pointer and may carry a hash index that counts
 * how often a pair occurs; list, tail, Size, Revision and index have to change together.
 */
#include "graph/containers.h"

#include <algorithm>
#include <functional>

#include "graph/grafalap.h"
#include "text/errors.h"

namespace zendolo {

void TSor::Init(TextSink* edit) {
  items_.clear();
  Edit = edit;
  if (Edit) Edit->SetText("");
}

void TSor::Enqueue(TCsucs* v) {
  items_.push_back(v);
  if (!Edit) return;
  const std::string text = Edit->Text();
  // The display is a comma-separated list: adding c to "a,b" gives "a,b,c", and the first label
  // gets no comma.
  Edit->SetText(text.empty() ? v->Label : text + "," + v->Label);
}

TCsucs* TSor::Dequeue() {
  if (items_.empty()) throw UresSor();
  TCsucs* const v = items_.front();
  items_.pop_front();
  if (Edit) {
    const std::string text = Edit->Text();
    const std::size_t comma = text.find(',');
    Edit->SetText(comma == std::string::npos ? std::string() : text.substr(comma + 1));
  }
  return v;
}

void TSor::Clear() {
  items_.clear();
  if (Edit) Edit->SetText("");
}

std::string TSor::Text() const { return Edit ? Edit->Text() : std::string(); }

void TSor::UndoEnqueue(std::size_t textLength) {
  if (!items_.empty()) items_.pop_back();
  // textLength is the display length before the Enqueue being undone: cutting "a,b" to 1 gives
  // "a".
  if (Edit) Edit->SetText(Edit->Text().substr(0, textLength));
}

void TSor::UndoDequeue(TCsucs* v, std::string_view head) {
  items_.push_front(v);
  // No comma is added here, so head must bring its own: "a," before "b,c" restores "a,b,c".
  if (Edit) Edit->SetText(std::string(head) + Edit->Text());
}

void TVerem::Init(LineSink* listBox) {
  FreeChain(TopNode);
  ListBox = listBox;
  Refresh();
}

void TVerem::Push(TCsucs* v) {
  auto node = std::make_unique<TNodeV>();
  node->Vertex = v;
  node->Label = v->Label;
  node->Next = std::move(TopNode);
  TopNode = std::move(node);
  Refresh();
}

TCsucs* TVerem::Pop() {
  // Raises UresVerem on an empty stack before anything changes; the vertex is read first because
  // the next line frees its node.
  TCsucs* const v = TopOrThrow().Vertex;
  TopNode = std::move(TopNode->Next);
  Refresh();
  return v;
}

TCsucs* TVerem::Top() const { return TopOrThrow().Vertex; }

std::string TVerem::TopLabel() const { return TopOrThrow().Label; }

void TVerem::Clear() {
  FreeChain(TopNode);
  Refresh();
}

void TVerem::Refresh() const {
  if (!ListBox) return;
  ListBox->Clear();
  int count = 0;
  for (const TNodeV* n = TopNode.get(); n; n = n->Next.get()) ++count;
  // Blank rows come first, so a short stack sits at the bottom of the display with its top label
  // uppermost. At StackRows nodes or more there are none.
  for (int k = count; k < StackRows; ++k) ListBox->Append("");
  for (const TNodeV* n = TopNode.get(); n; n = n->Next.get()) ListBox->Append(n->Label);
}

std::vector<TCsucs*> TVerem::Vertices() const {
  std::vector<TCsucs*> vertices;
  for (const TNodeV* n = TopNode.get(); n; n = n->Next.get()) vertices.push_back(n->Vertex);
  return vertices;
}

const TNodeV& TVerem::TopOrThrow() const {
  if (!TopNode) throw UresVerem();
  return *TopNode;
}

TParLista::TParLista(Lookup lookup)
    : Index(lookup == Lookup::kIndexed ? std::make_unique<Counts>() : nullptr) {}

TParLista::~TParLista() { FreeChain(Next); }

TParLista::Key TParLista::KeyOf(const TCsucs* a, const TCsucs* b) {
  // Both orders of a pair give the same key. std::less is used because a plain < on unrelated
  // pointers has no guaranteed order.
  return std::less<const TCsucs*>()(b, a) ? Key{b, a} : Key{a, b};
}

void TParLista::Add(TCsucs* a, TCsucs* b, int32_t value) {
  if (Index) {
    uint32_t& count = (*Index)[KeyOf(a, b)];
    if (count > 0) return;
    count = 1;
  } else if (Contains(a, b)) {
    return;
  }
  Link(a, b, value);
}

// Unlike Add, this accepts a pair already present, which is why the index holds counts and not
// just presence.
void TParLista::Append(TCsucs* a, TCsucs* b, int32_t value) {
  if (Index) ++(*Index)[KeyOf(a, b)];
  Link(a, b, value);
}

void TParLista::AppendAll(const std::vector<std::pair<TCsucs*, TCsucs*>>& pairs, int32_t value) {
  // A large index is far bigger than the cache: room for all at once, and
  // each look-up's memory fetched a few pairs ahead.
  constexpr std::size_t kAhead = 8;
  if (Index) Index->Reserve(Index->Size() + pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    // With 20 pairs the last fetch ahead happens at k = 11, for pair 19.
    if (Index && k + kAhead < pairs.size()) Index->Prefetch(KeyOf(pairs[k + kAhead].first, pairs[k + kAhead].second));
    Append(pairs[k].first, pairs[k].second, value);
  }
}

void TParLista::Link(TCsucs* a, TCsucs* b, int32_t value) {
  // Leaves the index alone: Add and Append count the pair before they call this.
  std::unique_ptr<TParNode>& link = Last ? Last->Next : Next;
  link = std::make_unique<TParNode>();
  link->Par = TPar{a, b, value};
  Last = link.get();
  ++Size;
  ++Revision;
}

void TParLista::Remove(const TCsucs* a, const TCsucs* b) {
  // The index can rule the pair out without a walk; a pair that is present still has to be
  // searched for.
  if (Index && Index->Find(KeyOf(a, b)) == 0) return;
  TParNode* previous = nullptr;
  for (std::unique_ptr<TParNode>* link = &Next; *link; link = &(*link)->Next) {
    if (Equal((*link)->Par, a, b)) {
      // Last must step back before its node is freed, or the next Link would write through a
      // dangling pointer. It becomes null when the only node goes.
      if (link->get() == Last) Last = previous;
      *link = std::move((*link)->Next);
      --Size;
      ++Revision;
      Uncount(a, b);
      return;
    }
    previous = link->get();
  }
}

bool TParLista::Contains(const TCsucs* a, const TCsucs* b) const {
  if (Index) return Index->Find(KeyOf(a, b)) != 0;
  for (const TParNode* n = Next.get(); n; n = n->Next.get()) {
    if (Equal(n->Par, a, b)) return true;
  }
  return false;
}

void TParLista::RemoveFirst() {
  if (!Next) return;
  // Copied out because the node is freed before the pair is uncounted.
  const TPar first = Next->Par;
  Next = std::move(Next->Next);
  if (!Next) Last = nullptr;
  --Size;
  ++Revision;
  Uncount(first.A, first.B);
}

void TParLista::Truncate(std::size_t count) {
  if (count >= Size) return;
  // Keeping 2 of 5 leaves last on the second node and link on that node's Next, which owns the
  // three to drop. For a count of 0, link stays on the head and last is null.
  std::unique_ptr<TParNode>* link = &Next;
  TParNode* last = nullptr;
  for (std::size_t k = 0; k < count; ++k) {
    last = link->get();
    link = &(*link)->Next;
  }
  // The dropped pairs are uncounted while their nodes still exist.
  for (const TParNode* n = link->get(); n; n = n->Next.get()) Uncount(n->Par.A, n->Par.B);
  FreeChain(*link);
  Last = last;
  Size = count;
  ++Revision;
}

void TParLista::Clear() {
  FreeChain(Next);
  Last = nullptr;
  Size = 0;
  ++Revision;
  if (Index) Index->Clear();
}

void TParLista::Uncount(const TCsucs* a, const TCsucs* b) {
  if (!Index) return;
  const Key key = KeyOf(a, b);
  const uint32_t count = Index->Find(key);
  // The entry goes with the last occurrence; a pair held three times drops to 2 and is still found
  // by Contains.
  if (count == 1) {
    Index->Erase(key);
  } else if (count > 1) {
    (*Index)[key] = count - 1;
  }
}

}  // namespace zendolo
