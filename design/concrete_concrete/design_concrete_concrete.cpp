#include "design/concrete_concrete/bar_row.h"
#include "design/concrete_concrete/concrete_concrete.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"

namespace kambrel {

void DesignConcreteConcrete(TCalcContext& c) {
  const TCcValues v = CcDesignValues(c.Inp);
  TConcreteConcreteDesign& rec = c.Design.ConcreteConcrete.emplace();
  ComputeCcSectionProperties(c, rec.Sections);
  WriteCcSectionProperties(c.Inp, v, rec.Sections);
  ComputeCcBending(c, v, rec.Bending);
  WriteCcBending(rec.Bending);
  rec.BarRow = CcBarRow(c.Inp);
  WriteCcBarRow(c.Inp, rec.BarRow);
  ComputeCcShear(c, v, rec.Shear);
  WriteCcShear(c.Inp, rec.Shear);
  ComputeCcInterfaceShear(c, v, rec.Interface);
  WriteCcInterfaceShear(c.Inp, rec.Interface);
  ComputeCcServiceability(c, v, rec.Serviceability);
  WriteCcServiceability(c.Inp, rec.Serviceability);
}

}  // namespace kambrel
