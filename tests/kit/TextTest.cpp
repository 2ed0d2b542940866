/*
 * Checks the text side of the kit: the conversion of tagged text to styled and plain text, phrases
 * that follow the language, and input fields. The Markup test calls plain functions and needs no
 * window, while the others show QML and read its properties.
 */
#include "kit/KitTest.h"
#include "kit/text/Markup.h"
#include "platform/Phrases.h"

namespace corvana {

using Texts = KitTest;

TEST(Markup, OnlyTheGamesOwnTagsTakeEffect)
{
    // The game writes the alpha of a colour last and Qt reads it first, so FF000080 becomes
    // #80ff0000. Foreign tags are escaped, a closing tag without an opening one is dropped, and a
    // tag left open is closed at the end.
    for (auto [tagged, styled] : {std::pair{"a<br>b\nc", "a<br>b<br>c"},
                                  {"<color=#FF000080><b>x</b></color>y", "<font color=\"#80ff0000\"><b>x</b></font>y"},
                                  {"1 < 2 <img src=\"http://a\">", "1 &lt; 2 &lt;img src=\"http://a\"&gt;"},
                                  {"</color><b>open", "<b>open</b>"}})
        EXPECT_EQ(Markup::ToStyled(tagged).toStdString(), styled);

    // The text holds an entity of its own. Escaping and stripping must give back exactly these
    // characters, without turning the entity into a bracket.
    const QString foreign = "<b>&lt;Tom & Jerry</b><br>";
    EXPECT_EQ(Markup::ToPlain("<b>" + Kit::Escape(foreign) + "</b>"), foreign);
}

TEST_F(Texts, PhrasesFollowTheLanguageAtOnce)
{
    Show(R"(Column {
        Heading { objectName: "heading"; phrase: "Kit.Reload" }
        Label { objectName: "label"; phrase: "Kit.Reload" }
        GameButton { objectName: "button"; phrase: "Kit.Reload" }
        Label { objectName: "unknown"; phrase: "No.Such" }
    })");
    // The language changes after the items are shown, so their texts have to update in place.
    Phrases::SetCurrentLanguage("Polish");
    for (const char* name : {"heading", "label", "button"})
        EXPECT_EQ(Find(name)->property("text"), "Odśwież") << name;
    EXPECT_EQ(Find("unknown")->property("text"), "");
}

TEST_F(Texts, AFieldFollowsItsOwnerAfterTypingAndKeepsItsLimit)
{
    for (const QByteArray type : {"TextField", "TextArea"}) {
        QQuickItem* field = Show(type + R"( {
            property string draft
            objectName: "field"; maximumLength: 4; text: draft
            onEdited: typed => draft = typed
        })");
        Click("field");
        Type("abcdef");
        EXPECT_EQ(field->property("draft"), "abcd") << type.data();
        // Typing must not break the binding of `text` to `draft`: clearing the draft has to empty
        // the field too.
        field->setProperty("draft", "");
        EXPECT_EQ(field->property("typed"), "") << type.data();
    }
}

} // namespace corvana
