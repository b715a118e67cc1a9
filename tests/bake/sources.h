#pragma once

#include <string>

#include <gmock/gmock.h>

#include "bake/support/error.h"
#include "bake/support/files.h"

namespace bake {

inline std::string svg(const std::string& body,
                       const std::string& size = "width='20' height='20'") {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:bake='urn:zibbo:bake' " + size + ">" +
           body + "</svg>";
}

/// The message of the `Error` that `work` throws; empty if it throws none.
template <typename Work>
std::string error_of(const Work& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

/// An assets folder for one test.
class Sources {
public:
    Path path() const { return scratch_.path() / "assets"; }
    Path beside(const std::string& name) const { return scratch_.path() / name; }

    Path write(const std::string& name, const std::string& text) const {
        write_file(path() / name, text);
        return path() / name;
    }

private:
    ScratchFolder scratch_;
};

}  // namespace bake
