/*
 * Hashes a folder's files in sorted order, each as its relative path, a zero byte, its size and
 * its bytes.
 */
#include "app/ContentDigest.h"

#include "app/Fnv1a.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace Brakka {

std::string ContentDigest(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Paths relative to the root keep the folder's own location out of the digest.
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), root, ec));
    }
    // Directory order differs between file systems; the digest must not.
    std::sort(files.begin(), files.end());
    Fnv1a hash;
    for (const fs::path& file : files) {
        // The generic form has forward slashes on every platform.
        hash.Add(file.generic_string());
        // The length is given because a plain "\0" would make an empty view and add nothing.
        hash.Add(std::string_view("\0", 1));
        std::ifstream in(root / file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        hash.AddValue(bytes.size());
        hash.Add(bytes);
    }
    return hash.Hex();
}

} // namespace Brakka
