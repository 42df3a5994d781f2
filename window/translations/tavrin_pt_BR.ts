<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>A palavra a ser codificada, com as letras de A a Z e de a a z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Codifica a palavra nos três campos de resultado</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Soma das letras</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>A soma das letras da palavra, de A=1 a Z=26, ou Erreur se contiver algo que não sejam letras</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Palavra codificada</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>A palavra deslocada treze letras (ROT13), em maiúsculas</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Soma das letras codificadas</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>A soma das letras da palavra codificada</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Um comprimento ou uma soma das letras passou de 32767, por isso os resultados param aí; o programa continua.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>Os resultados foram apagados</translation>
    </message>
</context>
</TS>
