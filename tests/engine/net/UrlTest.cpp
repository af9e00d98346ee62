#include "engine/net/QueryBuilder.h"
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Url, EncodeKeepsOnlyTheUnreservedSet) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"&=?#", "%26%3D%3F%23"},
        {"/:@!$'()*,;", "%2F%3A%40%21%24%27%28%29%2A%2C%3B"},
        {"100%", "100%25"},
        {"\xC3\xA9", "%C3%A9"},                      // é
        {"\xE5\xBC\xA0\xE4\xB8\x89", "%E5%BC%A0%E4%B8%89"},  // 张三
        {"\xF0\x9F\x99\x82", "%F0%9F%99%82"},         // a 4-byte character
        {"\n\t", "%0A%09"},
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Url::Encode(c.in), c.out) << c.in;
        EXPECT_EQ(Url::Decode(c.out), c.in) << c.out;
    }
    EXPECT_EQ(Url::Encode(std::string("a\0b", 3)), "a%00b");
}

TEST(Url, DecodeLeavesBrokenEscapesAlone) {
    EXPECT_EQ(Url::Decode("%"), "%");
    EXPECT_EQ(Url::Decode("%4"), "%4");
    EXPECT_EQ(Url::Decode("%zz%41"), "%zzA");
    EXPECT_EQ(Url::Decode("%e5%bc%a0"), "\xE5\xBC\xA0");
    EXPECT_EQ(Url::Decode("a+b"), "a+b");
}

TEST(Url, SafeFormsDropQueryFragmentAndUserInfo) {
    struct Case { const char* url; const char* stripped; const char* log; };
    const Case cases[] = {
        {"http://h/p?a=1#x", "http://h/p", "http://h/p"},
        {"http://h/p#x?y", "http://h/p", "http://h/p"},
        {"https://u:pw@h:8/p?a=1", "https://u:pw@h:8/p", "https://h:8/p"},
        {"https://u:p@w@h", "https://u:p@w@h", "https://h"},
        {"http://h/a@b", "http://h/a@b", "http://h/a@b"},  // '@' in the path is not user info
        {"no-scheme?x=1", "no-scheme", "no-scheme"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Url::StripQuery(c.url), c.stripped) << c.url;
        EXPECT_EQ(Url::ForLog(c.url), c.log) << c.url;
    }
    EXPECT_EQ(Url::Scheme("HTTPS://h"), "https");
    EXPECT_EQ(Url::Scheme("h:80/x"), "h");
    EXPECT_EQ(Url::Scheme("/p:x"), "");
    EXPECT_EQ(Url::Scheme("://h"), "");
}

TEST(Url, ScrubQueryRemovesEveryTraceOfTheQuery) {
    const std::string url = "https://id.example/check?cardNo=110101&realName=%E5%BC%A0#top";
    struct Case { std::string text; std::string out; };
    const Case cases[] = {
        {"Could not resolve " + url, "Could not resolve https://id.example/check"},
        {"bad part '?cardNo=110101&realName=%E5%BC%A0'", "bad part ''"},
        {"tail ?cardNo=110101&realName=%E5%BC%A0 here", "tail  here"},
        {"other (?q=1) and ?z", "other () and "},
        {"what? nothing here", "what? nothing here"},
        {"ends with ?", "ends with ?"},
    };
    for (const Case& c : cases) EXPECT_EQ(Url::ScrubQuery(c.text, url), c.out) << c.text;
}

TEST(QueryBuilder, EncodesKeysAndValuesInOrder) {
    struct Case { const char* base; const char* out; };
    const Case cases[] = {
        {"http://h/p", "http://h/p?cardNo=a%26b%3Dc&real%20Name=%E5%BC%A0%20%2B"},
        {"http://h/p?x=1", "http://h/p?x=1&cardNo=a%26b%3Dc&real%20Name=%E5%BC%A0%20%2B"},
        {"http://h/p?", "http://h/p?cardNo=a%26b%3Dc&real%20Name=%E5%BC%A0%20%2B"},
        {"http://h/p?x=1&", "http://h/p?x=1&cardNo=a%26b%3Dc&real%20Name=%E5%BC%A0%20%2B"},
        {"http://h/p#f", "http://h/p?cardNo=a%26b%3Dc&real%20Name=%E5%BC%A0%20%2B#f"},
    };
    for (const Case& c : cases) {
        QueryBuilder q(c.base);
        q.Add("cardNo", "a&b=c").Add("real Name", "\xE5\xBC\xA0 +");
        EXPECT_EQ(q.Build(), c.out) << c.base;
    }
    EXPECT_EQ(QueryBuilder("http://h/p").Build(), "http://h/p");
    EXPECT_EQ(QueryBuilder().Add("e", "").Add("", "v").Query(), "e=&=v");
}
