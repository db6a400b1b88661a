#pragma once
// Project files (.kmb): the complete input of one beam position in the
// section "Ulaz" of a profile file, one key per TInput field. Keys: Tip,
// Naziv, Rasponi, ClampL, ClampR, VlTezina, Hrap, then the parameter table
// (core/params.h) in its order, then the names of the catalogue entries.
#include <string>

#include "catalog/catalogs.h"
#include "core/input.h"
#include "ui/project/ini_file.h"

namespace kambrel {

inline constexpr const char* kProjectSection = "Ulaz";
inline constexpr const char* kProjectExtension = "kmb";

// Reads a project file onto `input` with the loading rules (missing or unreadable keys keep the
// current value).
bool LoadProjectFile(const std::string& path, TInput& input, std::string& error);
bool SaveProjectFile(const std::string& path, const TInput& input, std::string& error);

// The same with the names of the catalogue entries (catalog/catalogs.h). Loading gives the
// recognised names of the loaded numbers, preferring the stored ones; a name never changes a
// number. Saving writes the given names whose numbers match and removes the key of every
// other catalogue. The overloads without names save none.
bool LoadProjectFile(const std::string& path, TInput& input, TCatalogNames& names,
                     std::string& error);
bool SaveProjectFile(const std::string& path, const TInput& input, const TCatalogNames& names,
                     std::string& error);

// The loading rules on a profile file already read. Numbers accept "." and ","
// as the decimal mark. A Tip outside 0..2 or a Hrap outside 0..3 counts as
// unreadable and keeps the current value, so that neither reaches the window
// or the calculation. Spans pass through their text form, so they come back
// with two decimals; a faulty spans text leaves the spans read before the fault.
void ReadProjectKeys(const TIniFile& ini, TInput& input);

// Writes every key of the input into the section, leaving everything else of
// the file as it was. Reals as the shortest general text with the current
// decimal separator, integers and yes/no fields as decimal integers.
void WriteProjectKeys(TIniFile& ini, const TInput& input);

// The catalogue keys of the section (Profil, Celik, BetonPloce, BetonGrede, Mozdanik, Drvo,
// UporabaTrajanje), the entry's name as value.
TCatalogNames ReadCatalogNames(const TIniFile& ini, const TInput& input);
void WriteCatalogNames(TIniFile& ini, const TInput& input, const TCatalogNames& names);

}  // namespace kambrel
