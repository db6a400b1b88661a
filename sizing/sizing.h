#pragma once
// Automatic sizing: the smallest section of a beam for which every check passes.
