/*
 * Pins down both directions of the form encoding: what is encoded comes back unchanged, whatever
 * its bytes, while decoding also takes malformed bodies without failing.
 */
#include "wire/form.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

TEST(Form, EscapesWhatWouldBreakAPair) {
    // The pair set last comes out first here, as the order of the calls does not count. A space is
    // written as %20, though decoding takes a plus for one too.
    EXPECT_EQ(Form().set("name", "Zoë & Ka=1+1%").set("lives", -3).encode(),
              "lives=-3&name=Zo%C3%AB%20%26%20Ka%3D1%2B1%25");
}

TEST(Form, CarriesEveryByte) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const Form form = Form().set(bytes, bytes).set("empty", "");
    EXPECT_EQ(Form::decode(form.encode()), form);
}

TEST(Form, DecodesWhateverArrives) {
    const struct {
        const char* body;
        const char* value_of_a;
    } cases[] = {
        {"a=GOOGLE+USER", "GOOGLE USER"},
        {"%61=%c3%AB", "ë"},
        {"&&b=2&a=1&", "1"},
        {"a=1&a=2", "2"},
        {"a=1=2", "1=2"},
        {"a", ""},
        {"a=%", "%"},
        {"a=%4", "%4"},
        {"a=%4g%-1%%41", "%4g%-1%A"},
    };
    for (const auto& [body, value_of_a] : cases) {
        const Form form = Form::decode(body);
        EXPECT_TRUE(form.has("a")) << body;
        EXPECT_EQ(form.text("a"), value_of_a) << body;
    }
    // Pairs with an empty key are dropped, with or without a value.
    EXPECT_EQ(Form::decode("=1&&="), Form());
}

}  // namespace
}  // namespace wire
