#pragma once
// Values shared by every step of the concrete-concrete design (N, mm, MPa),
// and the steps themselves in the order the report takes them.
namespace kambrel {

struct TCcValues {
  double fcdG = 0;   // precast concrete, fckG / 1.5
  double fcdP = 0;   // slab concrete, fckP / 1.5
  double fyd = 0;    // fyk / 1.15
  double d = 0;      // effective depth of the precast bottom bars [mm]
  double z = 0;      // lever arm 0.9·d [mm]
  double As = 0;     // precast bottom reinforcement [mm²]
  double fctmG = 0;  // mean tensile strength of the precast concrete
};

// From the context's input.
TCcValues CcDesignValues();

void WriteSectionProperties(const TCcValues& v);
void WriteBending(const TCcValues& v);
void WriteShear(const TCcValues& v);
void WriteInterfaceShear(const TCcValues& v);
void WriteStressesAndCracks(const TCcValues& v);

}  // namespace kambrel
