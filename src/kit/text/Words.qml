pragma Singleton
import QtQuick
import Corvana.Kit

// Phrases for bindings, which follow a change of language.
QtObject {
    function of(key: string): string {
        return key === "" ? "" : Kit.Phrase(key, Kit.languageRevision);
    }

    function withValue(key: string, value: string): string {
        return of(key).split("{value}").join(value);
    }
}
