#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sizzlyn {

class Fields;

/// A plain struct that names its stored fields once, in the order in which they are written:
///
///     void ListFields(Fields& field) {
///         field("id", id);
///         field("quantity", quantity);
///     }
template <class T>
concept Record = requires(T& record, Fields& field) {
    record.ListFields(field);
};

/// Walks over a record's fields, to read them or to write them (see Json.h). A field is a number, a truth value, a
/// text, an enumeration, another record, or a vector or optional of these. The walk is virtual so that a record's
/// header needs no JSON library.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Visit(value);
        Leave();
    }

    template <Record T>
    void Visit(T& record) {
        BeginRecord();
        record.ListFields(*this);
        EndRecord();
    }

protected:
    ~Fields() = default;

private:
    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            EnterElement(i);
            Visit(list[i]);
            Leave();
        }
        EndList();
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (!value && !VisitAbsent()) return;
        Visit(value ? *value : value.emplace());
    }

    template <class T>
    requires std::is_enum_v<T>
    void Visit(T& value) {
        int code = static_cast<int>(value);
        Visit(code);
        if (code != static_cast<int>(value)) value = static_cast<T>(code);
    }

    virtual void Visit(bool& value) = 0;
    virtual void Visit(int& value) = 0;
    virtual void Visit(std::int64_t& value) = 0;
    virtual void Visit(float& value) = 0;
    virtual void Visit(double& value) = 0;
    virtual void Visit(std::string& value) = 0;

    /// Meets an empty optional, and answers whether there is a value to put into it.
    virtual bool VisitAbsent() { return true; }
    virtual void BeginRecord() = 0;
    virtual void EndRecord() {}
    /// Answers how many elements the list is to have.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() {}
    /// False when there is nothing to visit under that name.
    virtual bool EnterField(std::string_view name) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() {}
};

}  // namespace sizzlyn
