#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <functional>

#include "algorithms/graf.h"
#include "algorithms/graph_controls.h"
#include "draw/racs.h"
#include "guard.h"
#include "matching/illesztes.h"
#include "platform.h"

namespace zendolo::ui {

/// What both windows' exports need of their window: where dialogs open,
/// the dialogs, the guard their handlers run in and the delay box's value in
/// milliseconds.
struct ExportWindow {
  QWidget& window;
  Dialogs& dialogs;
  Guard& guard;
  std::function<int()> delay;
};

/// The graph window's exports in its save menu: "Gráf exportálása TikZ-be…",
/// "Futás mentése animációként…" with "d és pi sorok az animációban" and
/// "Lépések nyomtatása PDF-be…".
class GraphExports {
 public:
  GraphExports(ExportWindow window, TGraf& graph, GraphControls& controls, TColor rowsBackground);
  void AddTo(QMenu& save);

 private:
  void Tikz();
  void Animation();
  void Handout();

  ExportWindow window_;
  TGraf& graph_;
  GraphControls& controls_;
  TColor rowsBackground_;
  QAction* withRows_ = nullptr;
};

/// The pattern-matching window's export in its save menu: "Futás mentése animációként…".
class MatchingExports {
 public:
  MatchingExports(ExportWindow window, TIllesztes& state, const TRajzlap& sheet, const TRacs& grid);
  void AddTo(QMenu& save);

 private:
  void Animation();

  ExportWindow window_;
  TIllesztes& state_;
  const TRajzlap& sheet_;
  const TRacs& grid_;
};

}  // namespace zendolo::ui
