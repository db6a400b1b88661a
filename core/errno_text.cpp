#include "core/errno_text.h"

#include <cerrno>
#include <cstring>

namespace kambrel {

std::string ErrnoText(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return "nema dozvole";
    case ENOENT: return "datoteka ili mapa ne postoji";
    case ENOTDIR: return "dio puta nije mapa";
    case EISDIR: return "to je mapa, a ne datoteka";
    case ENOSPC: return "nema mjesta na disku";
    case EDQUOT: return "prekoračena kvota diska";
    case EFBIG: return "datoteka je prevelika";
    case EROFS: return "datotečni sustav je samo za čitanje";
    case ENAMETOOLONG: return "predugo ime";
    case ELOOP: return "previše simboličkih veza u putu";
    case EIO: return "greška ulaza ili izlaza na disku";
    case EMFILE:
    case ENFILE: return "previše otvorenih datoteka";
    case EBUSY:
    case ETXTBSY: return "datoteka je zauzeta";
    // The system's own (English) text at least says what happened.
    default: return "greška sustava " + std::to_string(err) + " (" + std::strerror(err) + ")";
  }
}

}  // namespace kambrel
