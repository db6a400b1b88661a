#include "core/params.h"

namespace kambrel {

namespace {
using P = ParamPage;
constexpr TParamDesc D(const char* key, const char* caption, double TInput::*pd, P page, int left,
                       int top) {
  return {key, caption, pd, nullptr, page, left, top};
}
constexpr TParamDesc I(const char* key, const char* caption, int TInput::*pi, P page, int left,
                       int top) {
  return {key, caption, nullptr, pi, page, left, top};
}
}  // namespace

// Registration order of the window: sheet by sheet, group by group, first column first.
const std::array<TParamDesc, kParamCount> ParamTable = {{
    D("g", "Dodatno stalno opterećenje g [kN/m]", &TInput::g, P::System, 16, 140),
    D("q", "Promjenjivo opterećenje q [kN/m]", &TInput::q, P::System, 16, 168),
    D("gG", "Parcijalni faktor gama G", &TInput::gG, P::System, 16, 196),
    D("gQ", "Parcijalni faktor gama Q", &TInput::gQ, P::System, 16, 224),
    D("psi1", "Faktor kombinacije psi1", &TInput::psi1, P::System, 16, 252),
    D("psi2", "Faktor kombinacije psi2", &TInput::psi2, P::System, 16, 280),
    D("limTot", "Granica konačnog progiba L / ...", &TInput::limTot, P::System, 16, 308),
    D("limQ", "Granica progiba od q  L / ...", &TInput::limQ, P::System, 16, 336),
    D("B", "Razmak greda / širina ploče B [mm]", &TInput::B, P::Slab, 16, 16),
    D("hc", "Debljina ploče hc [mm]", &TInput::hc, P::Slab, 16, 44),
    D("fckP", "Beton ploče fck [MPa]", &TInput::fckP, P::Slab, 16, 72),
    D("AsTop", "Gornja uzdužna armatura ploče [mm2/m]", &TInput::AsTop, P::Slab, 16, 100),
    D("AsBot", "Donja uzdužna armatura ploče [mm2/m]", &TInput::AsBot, P::Slab, 16, 128),
    D("dsTop", "Promjer šipki ploče [mm]", &TInput::dsTop, P::Slab, 16, 156),
    D("cTop", "Zaštitni sloj ploče [mm]", &TInput::cTop, P::Slab, 16, 184),
    D("phi", "Koeficijent puzanja betona fi(t,t0)", &TInput::phi, P::Slab, 16, 212),
    D("fyk", "Armatura fyk [MPa]", &TInput::fyk, P::Slab, 16, 240),
    D("ha", "Visina čeličnog profila ha [mm]", &TInput::ha, P::Steel, 16, 24),
    D("bft", "Gornja pojasnica - širina [mm]", &TInput::bft, P::Steel, 16, 52),
    D("tft", "Gornja pojasnica - debljina [mm]", &TInput::tft, P::Steel, 16, 80),
    D("bfb", "Donja pojasnica - širina [mm]", &TInput::bfb, P::Steel, 16, 108),
    D("tfb", "Donja pojasnica - debljina [mm]", &TInput::tfb, P::Steel, 16, 136),
    D("tw", "Debljina hrpta tw [mm]", &TInput::tw, P::Steel, 16, 164),
    D("fy", "Granica popuštanja fy [MPa]", &TInput::fy, P::Steel, 16, 192),
    D("dStud", "Promjer moždanika d [mm]", &TInput::dStud, P::Steel, 366, 24),
    D("hStud", "Visina moždanika hsc [mm]", &TInput::hStud, P::Steel, 366, 52),
    D("fuStud", "Vlačna čvrstoća moždanika fu [MPa]", &TInput::fuStud, P::Steel, 366, 80),
    I("nStud", "Broj moždanika u poprečnom redu", &TInput::nStud, P::Steel, 366, 108),
    D("bw", "Širina grede bw [mm]", &TInput::bw, P::Precast, 16, 24),
    D("hp", "Visina predgotovljenog dijela hp [mm]", &TInput::hp, P::Precast, 16, 52),
    D("fckG", "Beton grede fck [MPa]", &TInput::fckG, P::Precast, 16, 80),
    I("nBar", "Broj donjih šipki", &TInput::nBar, P::Precast, 16, 108),
    D("dBar", "Promjer donjih šipki [mm]", &TInput::dBar, P::Precast, 16, 136),
    D("cBot", "Zaštitni sloj grede [mm]", &TInput::cBot, P::Precast, 16, 164),
    D("dSw", "Promjer spona [mm]", &TInput::dSw, P::Precast, 16, 192),
    I("nLeg", "Reznost spona", &TInput::nLeg, P::Precast, 16, 220),
    D("dSpoj", "Promjer spojne armature [mm]", &TInput::dSpoj, P::Precast, 366, 52),
    I("nSpojLeg", "Reznost spojne armature", &TInput::nSpojLeg, P::Precast, 366, 80),
    D("bt", "Širina drvene grede b [mm]", &TInput::bt, P::Timber, 16, 24),
    D("ht", "Visina drvene grede h [mm]", &TInput::ht, P::Timber, 16, 52),
    D("fmk", "fm,k [MPa]", &TInput::fmk, P::Timber, 16, 80),
    D("ft0k", "ft,0,k [MPa]", &TInput::ft0k, P::Timber, 16, 108),
    D("fc0k", "fc,0,k [MPa]", &TInput::fc0k, P::Timber, 16, 136),
    D("fvk", "fv,k [MPa]", &TInput::fvk, P::Timber, 16, 164),
    D("E0mean", "E0,mean [MPa]", &TInput::E0mean, P::Timber, 16, 192),
    D("gamDrvo", "Zapreminska težina drva [kN/m3]", &TInput::gamDrvo, P::Timber, 16, 220),
    D("kmod", "kmod", &TInput::kmod, P::Timber, 16, 248),
    D("gMt", "gama M (drvo)", &TInput::gMt, P::Timber, 16, 276),
    D("kdef", "kdef", &TInput::kdef, P::Timber, 16, 304),
    D("Kser", "Kser spajala [N/mm po komadu]", &TInput::Kser, P::Timber, 366, 24),
    D("FvRk", "Fv,Rk spajala [N po komadu]", &TInput::FvRk, P::Timber, 366, 52),
    D("gMc", "gama M (spoj)", &TInput::gMc, P::Timber, 366, 80),
    I("nConn", "Broj spajala u poprečnom redu", &TInput::nConn, P::Timber, 366, 108),
    D("sRatio", "Omjer smax / smin (<= 4)", &TInput::sRatio, P::Timber, 366, 136),
    D("tInter", "Međusloj (oplata) t [mm]", &TInput::tInter, P::Timber, 366, 164),
    D("sUser", "Zadani smin [mm] (0 = proračun)", &TInput::sUser, P::Timber, 366, 192),
}};

const TParamDesc* FindParam(std::string_view key) {
  for (const auto& p : ParamTable)
    if (key == p.Key) return &p;
  return nullptr;
}

}  // namespace kambrel
