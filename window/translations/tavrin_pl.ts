<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>Słowo do zakodowania, z liter od A do Z i od a do z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Koduje słowo i wypełnia trzy pola wyników</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Suma liter</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>Suma liter słowa, od A=1 do Z=26, albo Erreur, jeśli zawiera ono coś innego niż litery</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Zakodowane słowo</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>Słowo przesunięte o trzynaście liter (ROT13), wielkimi literami</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Suma zakodowanych liter</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>Suma liter zakodowanego słowa</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Długość lub suma liter przekroczyła 32767, więc wyniki kończą się w tym miejscu; program działa dalej.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaki</numerusform>
            <numerusform>%n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>Wyniki zostały wyczyszczone</translation>
    </message>
</context>
</TS>
