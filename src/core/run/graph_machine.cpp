/*
 * Turns the graph engine's next pick into the forecast a question is checked against. The
 * algorithm's question kind decides whether the arc or the vertex fields are filled, and both
 * branches end in a sentence that joins the pick to its reason.
 */
#include "run/graph_machine.h"

#include "text/article.h"
#include "text/cp1250.h"
#include "text/messages.h"

namespace zendolo {

namespace {

/// The reason goes on after a colon, so it starts in lower case.
std::string Continuing(std::string reason) {
  // The empty check comes first because the line overwrites the first character.
  if (!reason.empty()) reason[0] = cp1250::ToLower(reason[0]);
  return reason;
}

}  // namespace

QuestionKind GraphMachine::Asks() const { return QuestionOf(graph_.AlgorithmCode); }

std::optional<StepForecast> GraphMachine::Forecast() const {
  const std::optional<GraphForecast> pick = graph_.NextPick();
  if (!pick) return std::nullopt;
  StepForecast forecast;
  forecast.kind = Asks();
  const std::string reason = Continuing(graph_.NextPickReason());
  // Each branch dereferences its own pointers: an edge question needs both arc ends in the pick,
  // every other kind needs its vertex.
  if (forecast.kind == QuestionKind::kEdgeJoinsTree) {
    forecast.arcFrom = pick->ArcFrom;
    forecast.arcTo = pick->ArcTo;
    forecast.joinsTree = pick->JoinsTree;
    forecast.undirected = graph_.IsUndirected();
    forecast.why = LabelOpeningASentence(pick->ArcFrom->Label) + std::string(msg::kEdgeDash) + pick->ArcTo->Label +
                   std::string(msg::kEdgeComesNext) + reason;
  } else {
    forecast.vertex = pick->Vertex;
    forecast.why = LabelOpeningASentence(pick->Vertex->Label) + std::string(msg::kVertexComesNext) + reason;
  }
  return forecast;
}

}  // namespace zendolo
