<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>Le mot à coder, en lettres de A à Z et de a à z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Code le mot dans les trois champs de résultat</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Somme des lettres</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>La somme des lettres du mot, de A=1 à Z=26, ou Erreur s&apos;il contient autre chose que des lettres</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Mot codé</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>Le mot décalé de treize lettres (ROT13), en capitales</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Somme des lettres codées</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>La somme des lettres du mot codé</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Une longueur ou une somme de lettres a dépassé 32767, les résultats s&apos;arrêtent donc là ; le programme continue.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>Les résultats ont été vidés</translation>
    </message>
</context>
</TS>
