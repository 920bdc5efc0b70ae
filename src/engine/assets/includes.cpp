#include "engine/assets/includes.h"

#include "engine/assets/asset_store.h"
#include "engine/core/engine.h"

namespace Rungs {
namespace {

/// Deeper than any real scene, so reaching it means that a template includes itself.
constexpr int kDeepest = 64;

void MergeValue(Stored& base, const Stored& change) {
    if (!base.If<Stored::Members>() || !change.If<Stored::Members>()) {
        base = change;
        return;
    }
    for (const auto& [name, value] : change.AsMembers()) MergeValue(base[name], value);
}

Stored::List& ChildrenOf(Stored& description) {
    Stored& children = description["children"];
    if (children.IsNull()) children = Stored::List();
    return *children.If<Stored::List>();
}

Stored& Descendant(Stored& description, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Stored& child : ChildrenOf(description)) {
        const Stored* name = child.Find("name");
        if (!name || name->AsText() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : Descendant(child, path.substr(slash + 1));
    }
    throw FormatError("no child \"" + std::string(path.substr(0, slash)) + "\" to override");
}

class Expander {
public:
    explicit Expander(LoadContext& context) : context(context) {}

    Stored Expand(const Stored& description) {
        if (++depth > kDeepest) throw FormatError("objects nest too deeply; does a template include itself?");
        Stored result = Stored::Members();
        context.Within(PlaceOf(description), [&] {
            if (const Stored* include = description.Find("include")) {
                const std::string& path = include->AsText();
                result = Expand(Engine::Current().GetAssets().Document(path));
                if (!result.Find("name")) result["name"] = path.substr(path.rfind('/') + 1);
                result["include"] = path;
            }
            Apply(description, result);
        });
        --depth;
        return result;
    }

private:
    void Apply(const Stored& change, Stored& object) {
        for (const auto& [name, value] : change.AsMembers()) {
            if (name == "children") {
                for (const Stored& child : value.AsList()) ChildrenOf(object).push_back(Expand(child));
            } else if (name == "overrides") {
                for (const Stored::Member& entry : value.AsMembers()) Override(entry, object);
            } else if (name != "include") {
                MergeValue(object[name], value);
            }
        }
    }

    void Override(const Stored::Member& entry, Stored& object) {
        context.Within(entry.name, [&] {
            if (entry.value.Find("include")) throw FormatError("an override cannot include a template");
            Apply(entry.value, Descendant(object, entry.name));
        });
    }

    LoadContext& context;
    int depth = 0;
};

}  // namespace

Stored ExpandIncludes(const Stored& description, LoadContext& context) {
    return Expander(context).Expand(description);
}

std::string PlaceOf(const Stored& description) {
    const Stored* name = description.Find("name");
    const Stored* include = description.Find("include");
    return (name ? name->AsText() : "") + (include ? " (from " + include->AsText() + ".json)" : "");
}

}  // namespace Rungs
