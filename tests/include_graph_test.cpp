// No two units of src/ need each other, directly or around a circle. A unit
// is a header with its source file (shell/main_loop.h and main_loop.cpp); it
// needs another when one of its files includes the other's header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using UnitGraph = std::map<std::string, std::set<std::string>>;

// The units below `root` (named by their path without the extension, from
// `root`) and the units each one needs. An include is looked for from `root`,
// then beside the file that includes it; system headers are not units.
UnitGraph unitGraph(const fs::path& root) {
    UnitGraph graph;
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") {
            continue;
        }
        const std::string unit = file.lexically_relative(root).replace_extension().string();
        std::set<std::string>& needs = graph[unit];
        std::ifstream in(file);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) {
                continue;
            }
            for (const fs::path& found :
                 {root / match[1].str(), file.parent_path() / match[1].str()}) {
                if (fs::exists(found)) {
                    const std::string other = found.lexically_normal()
                                                  .lexically_relative(root)
                                                  .replace_extension()
                                                  .string();
                    if (other != unit) {
                        needs.insert(other);
                    }
                    break;
                }
            }
        }
    }
    return graph;
}

// The circles: each set of two or more units that all reach each other
// (Tarjan's strongly connected components).
std::vector<std::set<std::string>> circles(const UnitGraph& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        index[unit] = low[unit] = next++;
        stack.push_back(unit);
        onStack.insert(unit);
        const auto needs = graph.find(unit);
        for (const std::string& other :
             needs != graph.end() ? needs->second : std::set<std::string>{}) {
            if (!index.count(other)) {
                visit(other);
                low[unit] = std::min(low[unit], low[other]);
            } else if (onStack.count(other)) {
                low[unit] = std::min(low[unit], index[other]);
            }
        }
        if (low[unit] == index[unit]) {
            std::set<std::string> component;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                component.insert(member);
            } while (member != unit);
            if (component.size() > 1) {
                found.push_back(component);
            }
        }
    };
    for (const auto& [unit, needs] : graph) {
        if (!index.count(unit)) {
            visit(unit);
        }
    }
    return found;
}

std::string describe(const std::vector<std::set<std::string>>& found) {
    std::string text;
    for (const std::set<std::string>& circle : found) {
        text += "circle:";
        for (const std::string& unit : circle) {
            text += " " + unit;
        }
        text += "\n";
    }
    return text;
}

TEST(IncludeGraph, NoUnitOfTheProgramNeedsItselfAroundACircle) {
    const fs::path src = fs::path(QUILLASTRA_SOURCE_DIR) / "src";
    const UnitGraph graph = unitGraph(src);
    ASSERT_GT(graph.size(), 100u);
    EXPECT_TRUE(graph.at("shell/main_loop").count("shell/shell"));  // the graph sees includes
    const std::vector<std::set<std::string>> found = circles(graph);
    EXPECT_TRUE(found.empty()) << describe(found);
}

// Small trees of files, each file's includes given by hand.
TEST(IncludeGraph, FindsTheCirclesOfASmallTree) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;  // path: its text
        std::vector<std::set<std::string>> circles;
    };
    const Case cases[] = {
        {"a chain",
         {{"a/a.h", ""},
          {"a/a.cpp", "#include \"b/b.h\"\n"},
          {"b/b.h", "#include \"c.h\"\n"},
          {"b/c.h", ""}},
         {}},
        {"two units through their sources",
         {{"s/a.h", ""},
          {"s/a.cpp", "#include \"s/a.h\"\n#include \"s/b.h\"\n"},
          {"s/b.h", ""},
          {"s/b.cpp", "  #  include \"s/a.h\"\n"}},
         {{"s/a", "s/b"}}},
        {"three around, one beside",
         {{"x/a.h", "#include \"x/b.h\"\n"},
          {"x/b.h", ""},
          {"x/b.cpp", "#include \"c.h\"\n"},
          {"x/c.h", ""},
          {"x/c.cpp", "#include \"x/a.h\"\n#include <x/d.h>\n"},
          {"x/d.h", "#include \"x/c.h\"\n"}},
         {{"x/a", "x/b", "x/c"}}},
    };
    for (const Case& c : cases) {
        const fs::path root = fs::path(::testing::TempDir()) / "include-graph" / c.name;
        fs::remove_all(root);
        for (const auto& [path, text] : c.files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        EXPECT_EQ(circles(unitGraph(root)), c.circles) << c.name;
    }
}

}  // namespace
