#pragma once
// An inline PNG picture paragraph of WordprocessingML.
#include <string>

namespace kambrel {

// Appends a centred paragraph holding the picture of relationship `relId`,
// widthEmu wide and heightEmu high; `id` is unique in the document.
void AppendPictureParagraph(std::string& xml, int id, const std::string& relId,
                            const std::string& name, long long widthEmu, long long heightEmu);

}  // namespace kambrel
