<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>Das zu codierende Wort, in den Buchstaben A bis Z und a bis z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Codiert das Wort in die drei Ergebnisfelder</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Buchstabensumme</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>Die Buchstabensumme des Wortes, A=1 bis Z=26, oder Erreur, wenn es etwas anderes als Buchstaben enthält</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Codiertes Wort</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>Das Wort, um dreizehn Buchstaben verschoben (ROT13), in Großbuchstaben</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Codierte Buchstabensumme</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>Die Buchstabensumme des codierten Wortes</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Eine Länge oder eine Buchstabensumme hat 32767 überschritten, daher enden die Ergebnisse dort; das Programm läuft weiter.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>Die Ergebnisse wurden geleert</translation>
    </message>
</context>
</TS>
